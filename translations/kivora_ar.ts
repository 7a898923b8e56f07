<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutText</name>
    <message>
        <source>Kivora %1. Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), without any warranty; see the LICENSE file.
Uses Qt %2, libcurl %3 and QtKeychain; the preview loads libvlc 3 when it first plays.</source>
        <translation>Kivora %1. برنامج حر بموجب رخصة جنو العمومية العامة، الإصدار 3 أو أي إصدار لاحق (GPL-3.0-or-later)، دون أي ضمان؛ انظر ملف LICENSE.
يستخدم Qt %2 وlibcurl %3 وQtKeychain؛ تحمّل المعاينة libvlc 3 عند أول تشغيل.</translation>
    </message>
</context>
<context>
    <name>ActionTable</name>
    <message>
        <source>Open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Replaces the list with a .uiptv, .m3u, .cfg or .txt file</source>
        <translation>يستبدل القائمة بملف ‎.uiptv أو ‎.m3u أو ‎.cfg أو ‎.txt</translation>
    </message>
    <message>
        <source>Syncronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Merges a file into the list: services of the same name are updated, the others added</source>
        <translation>يدمج ملفًا في القائمة: تُحدَّث الخدمات ذات الاسم نفسه وتُضاف الأخرى</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Fetches the receiver&apos;s list over FTP and opens it</source>
        <translation>يجلب قائمة جهاز الاستقبال عبر FTP ويفتحها</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Saves the list for the Velta (.uiptv), TM210 or TM260 (.cfg) receiver</source>
        <translation>يحفظ القائمة لجهاز الاستقبال Velta (‎.uiptv) أو TM210 أو TM260 (‎.cfg)</translation>
    </message>
    <message>
        <source>Add service</source>
        <translation>إضافة خدمة</translation>
    </message>
    <message>
        <source>Adds a service after the selected one</source>
        <translation>يضيف خدمة بعد الخدمة المحددة</translation>
    </message>
    <message>
        <source>Edit service</source>
        <translation>تعديل الخدمة</translation>
    </message>
    <message>
        <source>Edits the selected service; a double-click on a row does the same</source>
        <translation>يعدّل الخدمة المحددة؛ والنقر المزدوج على صف يفعل الشيء نفسه</translation>
    </message>
    <message>
        <source>Delete service</source>
        <translation>حذف الخدمة</translation>
    </message>
    <message>
        <source>Deletes the selected services</source>
        <translation>يحذف الخدمات المحددة</translation>
    </message>
    <message>
        <source>Move Row Up</source>
        <translation>نقل الصف لأعلى</translation>
    </message>
    <message>
        <source>Moves the selected services up one row</source>
        <translation>ينقل الخدمات المحددة صفًا واحدًا لأعلى</translation>
    </message>
    <message>
        <source>Move Row Down</source>
        <translation>نقل الصف لأسفل</translation>
    </message>
    <message>
        <source>Moves the selected services down one row</source>
        <translation>ينقل الخدمات المحددة صفًا واحدًا لأسفل</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>أحرف أولى كبيرة</translation>
    </message>
    <message>
        <source>Begins each word of the selected names with a capital</source>
        <translation>يبدأ كل كلمة من الأسماء المحددة بحرف كبير</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Puts the selected names in capitals</source>
        <translation>يكتب الأسماء المحددة بأحرف كبيرة</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>Puts the selected names in small letters</source>
        <translation>يكتب الأسماء المحددة بأحرف صغيرة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Selects the first service whose name begins with a text</source>
        <translation>يحدد أول خدمة يبدأ اسمها بنص</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Plays the selected service&apos;s stream, with its picon</source>
        <translation>يشغّل بث الخدمة المحددة مع أيقونتها</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Sets the receiver&apos;s FTP connection</source>
        <translation>يضبط اتصال FTP بجهاز الاستقبال</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Shows the splash screen; with Shift held, turns on admin mode</source>
        <translation>يعرض شاشة البداية؛ ومع الضغط على Shift يشغّل وضع المسؤول</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Closes Kivora</source>
        <translation>يغلق Kivora</translation>
    </message>
    <message>
        <source>Check streams</source>
        <translation>فحص البثوث</translation>
    </message>
    <message>
        <source>Probes every stream and picon URL of the list (also on the grid&apos;s right-click menu)</source>
        <translation>يفحص كل عنوان URL للبث والأيقونة في القائمة (أيضًا في قائمة النقر بالزر الأيمن للجدول)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Takes back the last change of the list</source>
        <translation>يتراجع عن آخر تغيير في القائمة</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>يعيد التغيير الذي تم التراجع عنه</translation>
    </message>
    <message>
        <source>Sort by name A-Z</source>
        <translation>فرز حسب الاسم أ-ي</translation>
    </message>
    <message>
        <source>Sorts the list by name, A to Z (numbers as numbers)</source>
        <translation>يفرز القائمة حسب الاسم من أ إلى ي (الأرقام كأرقام)</translation>
    </message>
    <message>
        <source>Sort by name Z-A</source>
        <translation>فرز حسب الاسم ي-أ</translation>
    </message>
    <message>
        <source>Sorts the list by name, Z to A</source>
        <translation>يفرز القائمة حسب الاسم من ي إلى أ</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>البحث عن التكرارات</translation>
    </message>
    <message>
        <source>Selects the services whose name or stream URL an earlier service has</source>
        <translation>يحدد الخدمات التي يحمل اسمَها أو عنوان URL لبثها خدمةٌ سابقة</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>حذف التكرارات</translation>
    </message>
    <message>
        <source>Deletes those services, keeping the first of each group</source>
        <translation>يحذف تلك الخدمات مع الإبقاء على أول خدمة في كل مجموعة</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>أسماء لاتينية</translation>
    </message>
    <message>
        <source>Writes the selected names in Latin letters, which every receiver shows</source>
        <translation>يكتب الأسماء المحددة بالحروف اللاتينية التي يعرضها كل جهاز استقبال</translation>
    </message>
    <message>
        <source>Find header entries</source>
        <translation>البحث عن مدخلات العناوين</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Shows only the services whose name, stream URL or group contains a text; Esc ends it</source>
        <translation>يعرض فقط الخدمات التي يحتوي اسمها أو عنوان بثها أو مجموعتها على نص؛ وEsc ينهي ذلك</translation>
    </message>
    <message>
        <source>Send to receiver</source>
        <translation>إرسال إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Puts the list on the receiver over FTP as its QB.uiptv, backing up the list it held</source>
        <translation>يضع القائمة على جهاز الاستقبال عبر FTP باسم QB.uiptv، مع نسخ احتياطي للقائمة التي كانت عليه</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Shows this window</source>
        <translation>يعرض هذه النافذة</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Puts the focus on the toolbar: Tab moves along it, Space presses a button</source>
        <translation>ينقل التركيز إلى شريط الأدوات: Tab يتنقل فيه، والمسافة تضغط زرًا</translation>
    </message>
    <message>
        <source>Selects the services named by a word in a decoration, such as #### SPORTS ####; Delete removes them</source>
        <translation>يحدد الخدمات المسماة بكلمة داخل زخرفة، مثل #### SPORTS ####؛ ويحذفها Delete</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>الملفات الحديثة</translation>
    </message>
    <message>
        <source>Opens one of the last ten files opened or synced</source>
        <translation>يفتح أحد آخر عشرة ملفات فُتحت أو زُومنت</translation>
    </message>
    <message>
        <source>Groups pane</source>
        <translation>لوحة المجموعات</translation>
    </message>
    <message>
        <source>Shows or hides the Groups pane: counts, ticks and a click to show one group (also on the grid header&apos;s menu)</source>
        <translation>يعرض لوحة المجموعات أو يخفيها: أعداد وعلامات ونقرة لعرض مجموعة واحدة (أيضًا في قائمة رأس الجدول)</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>تعيين المجموعة</translation>
    </message>
    <message>
        <source>Puts the selected services in a group, new or existing (the box completes the names)</source>
        <translation>يضع الخدمات المحددة في مجموعة جديدة أو موجودة (يُكمل المربع الأسماء)</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>فرز حسب المجموعة</translation>
    </message>
    <message>
        <source>Sorts the list by group, then by name; the services without a group last</source>
        <translation>يفرز القائمة حسب المجموعة ثم حسب الاسم؛ والخدمات بلا مجموعة في الآخر</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>الإبقاء على المجموعات المحددة</translation>
    </message>
    <message>
        <source>Deletes the services of the groups not ticked in the Groups pane</source>
        <translation>يحذف خدمات المجموعات غير المحددة في لوحة المجموعات</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>إعادة تسمية المجموعة</translation>
    </message>
    <message>
        <source>Renames the group chosen in the Groups pane (F2 there); a name that exists merges the two</source>
        <translation>يعيد تسمية المجموعة المختارة في لوحة المجموعات (F2 هناك)؛ والاسم الموجود يدمج الاثنتين</translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation>نقل المجموعة لأعلى</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services before the group above it (dragging in the pane does too)</source>
        <translation>ينقل خدمات المجموعة المختارة قبل المجموعة التي فوقها (والسحب في اللوحة يفعل ذلك أيضًا)</translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation>نقل المجموعة لأسفل</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services after the group below it</source>
        <translation>ينقل خدمات المجموعة المختارة بعد المجموعة التي تحتها</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>فتح عنوان URL</translation>
    </message>
    <message>
        <source>Replaces the list with one read from an http or https URL, such as a provider&apos;s playlist link</source>
        <translation>يستبدل القائمة بقائمة مقروءة من عنوان URL بصيغة http أو https، مثل رابط قائمة تشغيل لدى مزوّد</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>مزامنة عنوان URL</translation>
    </message>
    <message>
        <source>Merges a list read from an http or https URL into the list, as Syncronize merges a file</source>
        <translation>يدمج في القائمة قائمةً مقروءة من عنوان URL بصيغة http أو https، كما تدمج المزامنة ملفًا</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is not a regular file: only a file is replaced.</source>
        <translation>هذا ليس ملفًا عاديًا: لا يُستبدل إلا ملف.</translation>
    </message>
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <source>Service(s)  saved: %1</source>
        <translation>الخدمات المحفوظة: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Service(s) not saved: %1</source>
        <translation><byte value="xd"/>
الخدمات غير المحفوظة: %1</translation>
    </message>
    <message>
        <source>.cfg file</source>
        <translation>ملف ‎.cfg</translation>
    </message>
    <message>
        <source>The encoding of this file cannot hold some characters of %1 service(s): they were written as &quot;?&quot;.</source>
        <translation>لا يمكن لترميز هذا الملف حمل بعض محارف %1 من الخدمات: كُتبت على شكل «?».</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check streams</source>
        <translation>فحص البثوث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>فُحص %1 من %2</translation>
    </message>
    <message>
        <source>Delete dead streams</source>
        <translation>حذف البثوث المعطلة</translation>
    </message>
    <message>
        <source>Streams checked : %1<byte value="xd"/>
Alive     : %2<byte value="xd"/>
Dead      : %3<byte value="xd"/>
Blocked   : %4<byte value="xd"/>
Unchecked : %5</source>
        <translation>البثوث المفحوصة : %1<byte value="xd"/>
تعمل        : %2<byte value="xd"/>
معطلة       : %3<byte value="xd"/>
محجوبة      : %4<byte value="xd"/>
غير مفحوصة : %5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Delete the %1 whose stream is dead ?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
هل تريد حذف %1 ذات البث المعطل؟</translation>
    </message>
</context>
<context>
    <name>CheckDelegate</name>
    <message>
        <source>Stream</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>الأيقونة</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source> or </source>
        <translation> أو </translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Any service to edit</source>
        <translation>لا توجد خدمة لتعديلها</translation>
    </message>
    <message>
        <source>Any services to delete</source>
        <translation>لا توجد خدمات لحذفها</translation>
    </message>
    <message>
        <source>Are you sure to delete selected IPTV service ? </source>
        <translation>هل أنت متأكد من حذف خدمة IPTV المحددة؟ </translation>
    </message>
    <message>
        <source>Are you sure to delete the %1 selected IPTV services ? </source>
        <translation>هل أنت متأكد من حذف خدمات IPTV المحددة وعددها %1؟ </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>أحرف أولى كبيرة</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>Service name </source>
        <translation>اسم الخدمة </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>جارٍ البحث</translation>
    </message>
    <message>
        <source>Service not found</source>
        <translation>لم يُعثر على الخدمة</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>IPTV Service</source>
        <translation>خدمة IPTV</translation>
    </message>
    <message>
        <source>IPTV service name</source>
        <translation>اسم خدمة IPTV</translation>
    </message>
    <message>
        <source>IPTV service URL</source>
        <translation>عنوان URL لخدمة IPTV</translation>
    </message>
    <message>
        <source>IPTV picon URL</source>
        <translation>عنوان URL لأيقونة IPTV</translation>
    </message>
    <message>
        <source>IPTV adult flag</source>
        <translation>علامة IPTV للبالغين</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IPTV Service %1</source>
        <translation>خدمة IPTV %1</translation>
    </message>
    <message>
        <source>Error in field #%1#</source>
        <translation>خطأ في الحقل #%1#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>All changes will be loose, proceed anyway ? </source>
        <translation>ستضيع كل التغييرات، هل تريد المتابعة على أي حال؟ </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Only %2 files can be opened.</source>
        <translation>يتعذّر فتح الملف «%1». يمكن فتح ملفات %2 فقط.</translation>
    </message>
    <message>
        <source>Any services to save</source>
        <translation>لا توجد خدمات لحفظها</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>لا توجد ملفات حديثة</translation>
    </message>
</context>
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>في انتظار فتح %1</translation>
    </message>
    <message>
        <source>KIVORA is already running</source>
        <translation>KIVORA قيد التشغيل بالفعل</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Reading &quot;%1&quot;</source>
        <translation>جارٍ قراءة «%1»</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;</source>
        <translation>جارٍ حفظ «%1»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 من %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
Cancelling…</source>
        <translation>%1
جارٍ الإلغاء…</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Name or stream URL</source>
        <translation>الاسم أو عنوان البث</translation>
    </message>
</context>
<context>
    <name>FtpRequest</name>
    <message>
        <source>The FTP host is empty: enter the receiver&apos;s address in Options.</source>
        <translation>مضيف FTP فارغ: أدخل عنوان جهاز الاستقبال في الخيارات.</translation>
    </message>
    <message>
        <source>The FTP host &quot;%1&quot; is not a host name or an address: correct it in Options.</source>
        <translation>مضيف FTP «%1» ليس اسم مضيف ولا عنوانًا: صحّحه في الخيارات.</translation>
    </message>
    <message>
        <source>The FTP port &quot;%1&quot; is not a whole number from 1 to 65535: correct it in Options.</source>
        <translation>منفذ FTP «%1» ليس عددًا صحيحًا من 1 إلى 65535: صحّحه في الخيارات.</translation>
    </message>
    <message>
        <source>The FTP user name or password holds a line break or another control character: correct it in Options.</source>
        <translation>يحتوي اسم مستخدم FTP أو كلمة مروره على فاصل أسطر أو محرف تحكم آخر: صحّحه في الخيارات.</translation>
    </message>
</context>
<context>
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>المجموعة</translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>Tick the groups to keep in the Groups pane (Ctrl+G)</source>
        <translation>حدد المجموعات المراد الإبقاء عليها في لوحة المجموعات (Ctrl+G)</translation>
    </message>
    <message>
        <source>Finding the services of the other groups</source>
        <translation>جارٍ البحث عن خدمات المجموعات الأخرى</translation>
    </message>
    <message>
        <source>Every service is in a ticked group</source>
        <translation>كل خدمة موجودة في مجموعة محددة</translation>
    </message>
    <message>
        <source>Delete the %1 services outside the ticked groups ?</source>
        <translation>هل تريد حذف الخدمات خارج المجموعات المحددة وعددها %1؟</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>الإبقاء على المجموعات المحددة</translation>
    </message>
    <message>
        <source>Renaming the group</source>
        <translation>جارٍ إعادة تسمية المجموعة</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>إعادة تسمية المجموعة</translation>
    </message>
    <message>
        <source>Moving the group</source>
        <translation>جارٍ نقل المجموعة</translation>
    </message>
    <message>
        <source>Move group</source>
        <translation>نقل المجموعة</translation>
    </message>
    <message>
        <source>Finding the groups</source>
        <translation>جارٍ البحث عن المجموعات</translation>
    </message>
    <message>
        <source>Group of the %1 selected services </source>
        <translation>مجموعة الخدمات المحددة وعددها %1 </translation>
    </message>
    <message>
        <source>Setting the group</source>
        <translation>جارٍ تعيين المجموعة</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>تعيين المجموعة</translation>
    </message>
    <message>
        <source>Sorting by group</source>
        <translation>جارٍ الفرز حسب المجموعة</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>فرز حسب المجموعة</translation>
    </message>
</context>
<context>
    <name>GroupRewrite</name>
    <message>
        <source>A group name can not hold a double quote</source>
        <translation>لا يمكن أن يحتوي اسم المجموعة على علامة اقتباس مزدوجة</translation>
    </message>
    <message>
        <source>A group name can not hold a line break or a tab</source>
        <translation>لا يمكن أن يحتوي اسم المجموعة على فاصل أسطر أو علامة جدولة</translation>
    </message>
</context>
<context>
    <name>GroupsModel</name>
    <message>
        <source>(no group)</source>
        <translation>(بلا مجموعة)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>الخدمات</translation>
    </message>
</context>
<context>
    <name>GroupsPane</name>
    <message>
        <source>fits the %1</source>
        <translation>يتسع في %1</translation>
    </message>
    <message>
        <source>%1 over the %2</source>
        <translation>%1 فوق حد %2</translation>
    </message>
    <message>
        <source>Search groups</source>
        <translation>البحث في المجموعات</translation>
    </message>
    <message>
        <source>%1 ticked: %2, %3</source>
        <translation>%1 محددة: %2، %3</translation>
    </message>
</context>
<context>
    <name>ImportFrame</name>
    <message>
        <source>Service added   : %1<byte value="xd"/>
Service updated : %2</source>
        <translation>الخدمات المضافة  : %1<byte value="xd"/>
الخدمات المحدثة : %2</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source> or </source>
        <translation> أو </translation>
    </message>
    <message>
        <source>Kivora - Keys and buttons</source>
        <translation>Kivora - المفاتيح والأزرار</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>الزر</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>ما يفعله</translation>
    </message>
    <message>
        <source>A file dropped on the window is opened as Open does. Shift- and Ctrl-click select several rows; dragging selected rows moves them.</source>
        <translation>يُفتح الملف المُسقَط على النافذة كما يفعل أمر الفتح. النقر مع Shift أو Ctrl يحدد عدة صفوف؛ وسحب الصفوف المحددة ينقلها.</translation>
    </message>
</context>
<context>
    <name>LineExport</name>
    <message>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>stream URL</source>
        <translation>عنوان البث</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%1 في حقل «%2»</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>محرف NUL</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>فاصل أسطر</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>بديل منفرد</translation>
    </message>
    <message>
        <source>a blank or control character at an end of the %1</source>
        <translation>فراغ أو محرف تحكم في أحد طرفي حقل «%1»</translation>
    </message>
    <message>
        <source><byte value="xd"/>
No. %1: &quot;%2&quot;</source>
        <translation><byte value="xd"/>
رقم %1: «%2»</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more</source>
        <translation><byte value="xd"/>
... و%1 أخرى</translation>
    </message>
    <message>
        <source>%1 service(s) not saved: a %2 cannot give them back as they are.</source>
        <translation>لم تُحفظ %1 من الخدمات: لا يمكن لـ%2 إعادتها كما هي.</translation>
    </message>
    <message>
        <source>attributes</source>
        <translation>السمات</translation>
    </message>
    <message>
        <source>picon URL</source>
        <translation>عنوان الأيقونة</translation>
    </message>
</context>
<context>
    <name>LineImport</name>
    <message>
        <source>Error in format: import stopped</source>
        <translation>خطأ في التنسيق: توقف الاستيراد</translation>
    </message>
</context>
<context>
    <name>LineStream</name>
    <message>
        <source>No temporary file for checking the encoding: %1</source>
        <translation>لا يوجد ملف مؤقت لفحص الترميز: %1</translation>
    </message>
    <message>
        <source>Cannot keep the text read ahead: %1</source>
        <translation>يتعذّر الاحتفاظ بالنص المقروء مسبقًا: %1</translation>
    </message>
    <message>
        <source>Cannot read back the text read ahead: %1</source>
        <translation>تتعذّر إعادة قراءة النص المقروء مسبقًا: %1</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>The check stopped early: %1 for %2 of the %3 hosts tried, a fault on this machine&apos;s side, not the hosts&apos;.</source>
        <translation>توقف الفحص مبكرًا: %1 في %2 من أصل %3 مضيفين جُرِّبوا، وهو عطل من جهة هذا الجهاز لا من جهة المضيفين.</translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>alive</source>
        <translation>يعمل</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>معطل</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>محجوب</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>غير مفحوص</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Writing names in Latin letters</source>
        <translation>جارٍ كتابة الأسماء بالحروف اللاتينية</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>أسماء لاتينية</translation>
    </message>
    <message>
        <source>Looking for header entries</source>
        <translation>جارٍ البحث عن مدخلات العناوين</translation>
    </message>
    <message>
        <source>No header entries found</source>
        <translation>لم يُعثر على مدخلات عناوين</translation>
    </message>
    <message>
        <source>Header entries found : %1</source>
        <translation>مدخلات العناوين التي عُثر عليها : %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>إعادة: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Sorting by name</source>
        <translation>جارٍ الفرز حسب الاسم</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>فرز ي-أ</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>فرز أ-ي</translation>
    </message>
    <message>
        <source>Looking for duplicates</source>
        <translation>جارٍ البحث عن التكرارات</translation>
    </message>
    <message>
        <source>No duplicate services found</source>
        <translation>لم يُعثر على خدمات مكررة</translation>
    </message>
    <message>
        <source>Duplicate services found : %1</source>
        <translation>الخدمات المكررة التي عُثر عليها : %1</translation>
    </message>
    <message>
        <source>Delete the %1 duplicate services ?</source>
        <translation>هل تريد حذف الخدمات المكررة وعددها %1؟</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>حذف التكرارات</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>Not enough memory to write it.</source>
        <translation>لا توجد ذاكرة كافية لكتابته.</translation>
    </message>
</context>
<context>
    <name>ListDownload</name>
    <message>
        <source> Loading list from remote server .....</source>
        <translation> جارٍ تحميل القائمة من الخادم البعيد .....</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list; it was not loaded.</source>
        <translation>القائمة على جهاز الاستقبال أكبر من أن تكون قائمة خدمات؛ لم تُحمَّل.</translation>
    </message>
    <message>
        <source>The list received from the receiver was incomplete; it was not loaded and the earlier copy was kept.</source>
        <translation>كانت القائمة المستلمة من جهاز الاستقبال ناقصة؛ لم تُحمَّل وبقيت النسخة السابقة.</translation>
    </message>
    <message>
        <source>FTP Error !</source>
        <translation>خطأ FTP!</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Quobe Velta format</source>
        <translation>تنسيق Quobe Velta</translation>
    </message>
    <message>
        <source>.Uiptv (Quobe Velta)</source>
        <translation>.Uiptv (Quobe Velta)</translation>
    </message>
    <message>
        <source>Quobe Velta Kivora|*.uiptv</source>
        <translation>Quobe Velta Kivora|*.uiptv</translation>
    </message>
    <message>
        <source>M3u format</source>
        <translation>تنسيق M3u</translation>
    </message>
    <message>
        <source>Quobe TM210 format</source>
        <translation>تنسيق Quobe TM210</translation>
    </message>
    <message>
        <source>.cfg (Quobe TM210)</source>
        <translation>.cfg (Quobe TM210)</translation>
    </message>
    <message>
        <source>Quobe TM210 Kivora|*.cfg</source>
        <translation>Quobe TM210 Kivora|*.cfg</translation>
    </message>
    <message>
        <source>Text format</source>
        <translation>تنسيق نصي</translation>
    </message>
    <message>
        <source>.cfg (Quobe TM260)</source>
        <translation>.cfg (Quobe TM260)</translation>
    </message>
    <message>
        <source>Quobe TM260 Kivora|*.cfg</source>
        <translation>Quobe TM260 Kivora|*.cfg</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>قائمة تشغيل M3U</translation>
    </message>
    <message>
        <source>M3U playlist|*.m3u;*.m3u8</source>
        <translation>قائمة تشغيل M3U|*.m3u;*.m3u8</translation>
    </message>
    <message>
        <source>Text list</source>
        <translation>قائمة نصية</translation>
    </message>
    <message>
        <source>Text list|*.txt</source>
        <translation>قائمة نصية|*.txt</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
</context>
<context>
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>مزامنة</translation>
    </message>
</context>
<context>
    <name>ListRead</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>تتعذّر كتابة الملف «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>يتعذّر إنشاء الملف «%1». %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>حجم الملف أكبر من %1 ميبيبايت.</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, more than any list of its format holds.</source>
        <translation>حجم الملف أكبر من %1 بايت، أكثر مما تحمله أي قائمة بتنسيقه.</translation>
    </message>
    <message>
        <source>The list would take more than %1 MiB of memory.</source>
        <translation>ستشغل القائمة أكثر من %1 ميبيبايت من الذاكرة.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte at line %1: what follows it was not read.</source>
        <translation>يحتوي الملف على بايت NUL في السطر %1: لم يُقرأ ما بعده.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>يتعذّر فتح الملف «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تتعذّر قراءة الملف «%1». %2</translation>
    </message>
</context>
<context>
    <name>ListSend</name>
    <message>
        <source>There are no services to send.</source>
        <translation>لا توجد خدمات لإرسالها.</translation>
    </message>
    <message>
        <source>Send %1 to the receiver at %2 ?</source>
        <translation>هل تريد إرسال %1 إلى جهاز الاستقبال على %2؟</translation>
    </message>
    <message>
        <source> Sending list to remote server .....</source>
        <translation> جارٍ إرسال القائمة إلى الخادم البعيد .....</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
Its earlier list is kept in %2</source>
        <translation>أُرسل %1 إلى جهاز الاستقبال.
قائمته السابقة محفوظة في %2</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
It held no list before: there was nothing to back up.</source>
        <translation>أُرسل %1 إلى جهاز الاستقبال.
لم تكن لديه قائمة من قبل: لم يكن هناك ما يُنسخ احتياطيًا.</translation>
    </message>
    <message>
        <source>The receiver did not tell the size of the file it stored: its list was left as it was.</source>
        <translation>لم يُبلغ جهاز الاستقبال عن حجم الملف الذي خزّنه: تُركت قائمته كما كانت.</translation>
    </message>
    <message>
        <source>The receiver stored %1 bytes of the %2 sent: its list was left as it was.</source>
        <translation>خزّن جهاز الاستقبال %1 بايت من أصل %2 مُرسلة: تُركت قائمته كما كانت.</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list: it could not be backed up, and nothing was sent.</source>
        <translation>القائمة على جهاز الاستقبال أكبر من أن تكون قائمة خدمات: تعذّر نسخها احتياطيًا، ولم يُرسل شيء.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be backed up in %1: nothing was sent.</source>
        <translation>تعذّر النسخ الاحتياطي لقائمة جهاز الاستقبال في %1: لم يُرسل شيء.</translation>
    </message>
    <message>
        <source>The receiver did not answer within %1: the sending was stopped.</source>
        <translation>لم يستجب جهاز الاستقبال خلال %1: أُوقف الإرسال.</translation>
    </message>
</context>
<context>
    <name>ListStatus</name>
    <message>
        <source>%1 services, %2 selected</source>
        <translation>%1 خدمة، %2 محددة</translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>، غير محفوظ</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
</context>
<context>
    <name>M3uFile</name>
    <message>
        <source>an empty stream URL</source>
        <translation>عنوان بث فارغ</translation>
    </message>
    <message>
        <source>a double quote in the picon URL</source>
        <translation>علامة اقتباس مزدوجة في عنوان الأيقونة</translation>
    </message>
    <message>
        <source>attributes that would hide the name or the picon</source>
        <translation>سمات قد تخفي الاسم أو الأيقونة</translation>
    </message>
    <message>
        <source>The M3u file holds no line at all: import abandoned</source>
        <translation>لا يحتوي ملف M3u على أي سطر: أُلغي الاستيراد</translation>
    </message>
    <message>
        <source>The M3u file ends with an #EXTINF line without the URL line that must follow it: import abandoned, the services read before it are kept</source>
        <translation>ينتهي ملف M3u بسطر ‎#EXTINF دون سطر URL الذي يجب أن يليه: أُلغي الاستيراد، وبقيت الخدمات المقروءة قبله</translation>
    </message>
    <message>
        <source>This is not a valid M3u file </source>
        <translation>هذا ليس ملف M3u صالحًا </translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>قائمة تشغيل</translation>
    </message>
</context>
<context>
    <name>PlayCommand</name>
    <message>
        <source>VLC is not installed: preview not avaiable </source>
        <translation>VLC غير مثبت: المعاينة غير متاحة </translation>
    </message>
</context>
<context>
    <name>ProbeVerdict</name>
    <message>
        <source>no data in time</source>
        <translation>لا بيانات في الوقت المحدد</translation>
    </message>
    <message>
        <source>empty body</source>
        <translation>محتوى فارغ</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>ليست صورة</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>لم يُعثر على الاسم</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>رُفض الاتصال</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>رد فارغ</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>عنوان URL مشوّه</translation>
    </message>
    <message>
        <source>redirected to a URL that is not checked</source>
        <translation>أُعيد التوجيه إلى عنوان URL لا يُفحص</translation>
    </message>
    <message>
        <source>not an HTTP answer</source>
        <translation>ليس ردًا بصيغة HTTP</translation>
    </message>
    <message>
        <source>header too large</source>
        <translation>الترويسة كبيرة جدًا</translation>
    </message>
    <message>
        <source>no scheme</source>
        <translation>لا يوجد مخطط</translation>
    </message>
    <message>
        <source>redirect into the local network</source>
        <translation>إعادة توجيه إلى الشبكة المحلية</translation>
    </message>
    <message>
        <source>host does not answer</source>
        <translation>المضيف لا يستجيب</translation>
    </message>
    <message>
        <source>host too slow</source>
        <translation>المضيف بطيء جدًا</translation>
    </message>
    <message>
        <source>not reached in time</source>
        <translation>لم يُبلَغ في الوقت المحدد</translation>
    </message>
    <message>
        <source>local resource limit</source>
        <translation>حد الموارد المحلية</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>الشبكة غير قابلة للوصول</translation>
    </message>
    <message>
        <source>name lookup failed here</source>
        <translation>فشل البحث عن الاسم هنا</translation>
    </message>
</context>
<context>
    <name>ReadNotes</name>
    <message>
        <source>1 line belongs to no service and was passed over:</source>
        <translation>سطر واحد لا ينتمي إلى أي خدمة وتم تخطيه:</translation>
    </message>
    <message>
        <source>%1 lines belong to no service and were passed over</source>
        <translation>%1 من الأسطر لا تنتمي إلى أي خدمة وتم تخطيها</translation>
    </message>
    <message>
        <source>; the first three:</source>
        <translation>؛ أول ثلاثة منها:</translation>
    </message>
</context>
<context>
    <name>ReceiverTransfer</name>
    <message>
        <source>Error #%1</source>
        <translation>خطأ رقم %1</translation>
    </message>
</context>
<context>
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>يكتب «%1» (%2، في قائمة النقر بزر الفأرة الأيمن للقائمة) الأسماء المحددة بالحروف اللاتينية.</translation>
    </message>
</context>
<context>
    <name>SaveLosses</name>
    <message>
        <source>characters of the name that the file cannot store</source>
        <translation>محارف من الاسم لا يستطيع الملف تخزينها</translation>
    </message>
    <message>
        <source>the name cut to %1 characters</source>
        <translation>الاسم مقتطع إلى %1 محرفًا</translation>
    </message>
    <message>
        <source>the stream URL cut to %1 characters</source>
        <translation>عنوان البث مقتطع إلى %1 محرفًا</translation>
    </message>
    <message>
        <source>the picon URL cut to %1 characters</source>
        <translation>عنوان الأيقونة مقتطع إلى %1 محرفًا</translation>
    </message>
    <message>
        <source>not saved: the file holds %1 services at most</source>
        <translation>لم يُحفظ: يحمل الملف %1 خدمة على الأكثر</translation>
    </message>
    <message>
        <source>The file could not hold %1 service(s) as they are:</source>
        <translation>لم يستطع الملف حمل %1 من الخدمات كما هي:</translation>
    </message>
</context>
<context>
    <name>ServiceList</name>
    <message>
        <source>Group: %1</source>
        <translation>المجموعة: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>الأيقونة</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>للبالغين</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>المجموعة</translation>
    </message>
</context>
<context>
    <name>ShownCount</name>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n خدمة</numerusform>
            <numerusform>%n خدمة</numerusform>
            <numerusform>%n خدمتان</numerusform>
            <numerusform>%n خدمات</numerusform>
            <numerusform>%n خدمة</numerusform>
            <numerusform>%n خدمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n رابط</numerusform>
            <numerusform>%n رابط</numerusform>
            <numerusform>%n رابطان</numerusform>
            <numerusform>%n روابط</numerusform>
            <numerusform>%n رابطًا</numerusform>
            <numerusform>%n رابط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>No File Open</source>
        <translation>لا يوجد ملف مفتوح</translation>
    </message>
    <message>
        <source> [Admin mode]</source>
        <translation> [وضع المسؤول]</translation>
    </message>
    <message>
        <source>The settings store %1 can not be read</source>
        <translation>تتعذّر قراءة مخزن الإعدادات %1</translation>
    </message>
</context>
<context>
    <name>TForm_VLC</name>
    <message>
        <source> (10 sec Preview)</source>
        <translation> (معاينة 10 ثوانٍ)</translation>
    </message>
    <message>
        <source>Error occours : please retry</source>
        <translation>حدث خطأ: يُرجى إعادة المحاولة</translation>
    </message>
    <message>
        <source>Press any key, to leave full screen mode</source>
        <translation>اضغط أي مفتاح للخروج من وضع ملء الشاشة</translation>
    </message>
</context>
<context>
    <name>TForm_option</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Passive    </source>
        <translation>سلبي    </translation>
    </message>
    <message>
        <source>Kept only until Kivora closes</source>
        <translation>يُحفظ حتى إغلاق Kivora فقط</translation>
    </message>
    <message>
        <source>No credential store is available: the password is kept only until Kivora closes.</source>
        <translation>لا يتوفر مخزن لبيانات الاعتماد: تُحفظ كلمة المرور حتى إغلاق Kivora فقط.</translation>
    </message>
    <message>
        <source>Kivora - Options</source>
        <translation>Kivora - الخيارات</translation>
    </message>
    <message>
        <source>The settings store %1 can not be written</source>
        <translation>تتعذّر الكتابة في مخزن الإعدادات %1</translation>
    </message>
    <message>
        <source>(not open)</source>
        <translation>(غير مفتوح)</translation>
    </message>
    <message>
        <source>The password can not be remembered: no credential store is available. Kivora keeps it until it closes.</source>
        <translation>لا يمكن تذكّر كلمة المرور: لا يتوفر مخزن لبيانات الاعتماد. يحتفظ بها Kivora حتى إغلاقه.</translation>
    </message>
</context>
<context>
    <name>TxtFile</name>
    <message>
        <source>a &quot;#&quot; in the stream URL</source>
        <translation>علامة «#» في عنوان البث</translation>
    </message>
    <message>
        <source>a U+FEFF at the start of the stream URL, read back as a byte-order mark</source>
        <translation>‏U+FEFF في بداية عنوان البث، يُقرأ لاحقًا علامةَ ترتيب بايتات</translation>
    </message>
    <message>
        <source>text list</source>
        <translation>قائمة نصية</translation>
    </message>
</context>
<context>
    <name>UrlCommands</name>
    <message>
        <source>Open URL</source>
        <translation>فتح عنوان URL</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>مزامنة عنوان URL</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>http or https URL of the list:</source>
        <translation>عنوان URL للقائمة بصيغة http أو https:</translation>
    </message>
    <message>
        <source>Type the password in place of &quot;…&quot;: no credential store kept it.</source>
        <translation>اكتب كلمة المرور مكان «…»: لم يحفظها أي مخزن لبيانات الاعتماد.</translation>
    </message>
</context>
<context>
    <name>VeltaFile</name>
    <message>
        <source>This is not a valid file </source>
        <translation>هذا ليس ملفًا صالحًا </translation>
    </message>
    <message>
        <source>The %1 complete services were read.</source>
        <translation>قُرئت الخدمات الكاملة وعددها %1.</translation>
    </message>
    <message>
        <source>The 1 complete service was read.</source>
        <translation>قُرئت الخدمة الكاملة الوحيدة.</translation>
    </message>
    <message>
        <source>No service was read.</source>
        <translation>لم تُقرأ أي خدمة.</translation>
    </message>
    <message>
        <source>The file is truncated: it announces %1 but holds only %2. %3</source>
        <translation>الملف مقتطع: يعلن عن %1 لكنه لا يحمل إلا %2. %3</translation>
    </message>
    <message>
        <source>Some services where not saved (Max %1)</source>
        <translation>لم تُحفظ بعض الخدمات (الحد الأقصى %1)</translation>
    </message>
    <message>
        <source>You must put the saved file on a USB device<byte value="xd"/>
The USB device must be inserted during normal process</source>
        <translation>يجب وضع الملف المحفوظ على جهاز USB<byte value="xd"/>
يجب إدخال جهاز USB أثناء التشغيل العادي</translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
</TS>
