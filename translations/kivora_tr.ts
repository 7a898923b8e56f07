<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>%1 açılmayı bekliyor</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Writing names in Latin letters</source>
        <translation>Adlar Latin harfleriyle yazılıyor</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Latin adlar</translation>
    </message>
    <message>
        <source>Looking for header entries</source>
        <translation>Başlık girdileri aranıyor</translation>
    </message>
    <message>
        <source>No header entries found</source>
        <translation>Başlık girdisi bulunamadı</translation>
    </message>
    <message>
        <source>Header entries found : %1</source>
        <translation>Bulunan başlık girdileri : %1</translation>
    </message>
</context>
<context>
    <name>ListSend</name>
    <message>
        <source>There are no services to send.</source>
        <translation>Gönderilecek servis yok.</translation>
    </message>
    <message>
        <source>Send %1 to the receiver at %2 ?</source>
        <translation>%1, %2 adresindeki alıcıya gönderilsin mi?</translation>
    </message>
    <message>
        <source> Sending list to remote server .....</source>
        <translation> Liste uzak sunucuya gönderiliyor .....</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
Its earlier list is kept in %2</source>
        <translation>%1 alıcıya gönderildi.
Önceki listesi %2 içinde saklanıyor</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
It held no list before: there was nothing to back up.</source>
        <translation>%1 alıcıya gönderildi.
Daha önce listesi yoktu: yedeklenecek bir şey yoktu.</translation>
    </message>
    <message>
        <source>The receiver did not tell the size of the file it stored: its list was left as it was.</source>
        <translation>Alıcı kaydettiği dosyanın boyutunu bildirmedi: listesi olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The receiver stored %1 bytes of the %2 sent: its list was left as it was.</source>
        <translation>Alıcı gönderilen %2 baytın %1 baytını kaydetti: listesi olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list: it could not be backed up, and nothing was sent.</source>
        <translation>Alıcıdaki liste bir servis listesi olamayacak kadar büyük: yedeklenemedi ve hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be backed up in %1: nothing was sent.</source>
        <translation>Alıcının listesi %1 içine yedeklenemedi: hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The receiver did not answer within %1: the sending was stopped.</source>
        <translation>Alıcı %1 içinde yanıt vermedi: gönderme durduruldu.</translation>
    </message>
</context>
<context>
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>&quot;%1&quot; (%2, listenin sağ tık menüsünde) seçili adları Latin harfleriyle yazar.</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>No File Open</source>
        <translation>Açık dosya yok</translation>
    </message>
    <message>
        <source> [Admin mode]</source>
        <translation> [Yönetici modu]</translation>
    </message>
    <message>
        <source>The settings store %1 can not be read</source>
        <translation>Ayar deposu %1 okunamıyor</translation>
    </message>
</context>
</TS>
