<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>في انتظار فتح %1</translation>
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
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>يكتب «%1» (%2، في قائمة النقر بزر الفأرة الأيمن للقائمة) الأسماء المحددة بالحروف اللاتينية.</translation>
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
</TS>
