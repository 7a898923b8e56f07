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
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>المجموعة</translation>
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
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>مزامنة</translation>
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
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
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
        <translation>خامل    </translation>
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
