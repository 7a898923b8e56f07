<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutText</name>
    <message>
        <source>Kivora %1. Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), without any warranty; see the LICENSE file.
Uses Qt %2, libcurl %3 and QtKeychain; the preview loads libvlc 3 when it first plays.</source>
        <translation>Kivora %1. GNU Genel Kamu Lisansı sürüm 3 veya sonraki herhangi bir sürüm (GPL-3.0-or-later) altında özgür yazılımdır, hiçbir garantisi yoktur; LICENSE dosyasına bakın.
Qt %2, libcurl %3 ve QtKeychain kullanır; önizleme ilk oynatmada libvlc 3&apos;ü yükler.</translation>
    </message>
</context>
<context>
    <name>ActionTable</name>
    <message>
        <source>Open file</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Replaces the list with a .uiptv, .m3u, .cfg or .txt file</source>
        <translation>Listeyi bir .uiptv, .m3u, .cfg veya .txt dosyasıyla değiştirir</translation>
    </message>
    <message>
        <source>Syncronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Merges a file into the list: services of the same name are updated, the others added</source>
        <translation>Bir dosyayı listeyle birleştirir: aynı adlı servisler güncellenir, diğerleri eklenir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Fetches the receiver&apos;s list over FTP and opens it</source>
        <translation>Alıcının listesini FTP üzerinden alır ve açar</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Saves the list for the Velta (.uiptv), TM210 or TM260 (.cfg) receiver</source>
        <translation>Listeyi Velta (.uiptv), TM210 veya TM260 (.cfg) alıcısı için kaydeder</translation>
    </message>
    <message>
        <source>Add service</source>
        <translation>Servis ekle</translation>
    </message>
    <message>
        <source>Adds a service after the selected one</source>
        <translation>Seçili servisin ardına bir servis ekler</translation>
    </message>
    <message>
        <source>Edit service</source>
        <translation>Servisi düzenle</translation>
    </message>
    <message>
        <source>Edits the selected service; a double-click on a row does the same</source>
        <translation>Seçili servisi düzenler; bir satıra çift tıklamak da aynısını yapar</translation>
    </message>
    <message>
        <source>Delete service</source>
        <translation>Servisi sil</translation>
    </message>
    <message>
        <source>Deletes the selected services</source>
        <translation>Seçili servisleri siler</translation>
    </message>
    <message>
        <source>Move Row Up</source>
        <translation>Satırı yukarı taşı</translation>
    </message>
    <message>
        <source>Moves the selected services up one row</source>
        <translation>Seçili servisleri bir satır yukarı taşır</translation>
    </message>
    <message>
        <source>Move Row Down</source>
        <translation>Satırı aşağı taşı</translation>
    </message>
    <message>
        <source>Moves the selected services down one row</source>
        <translation>Seçili servisleri bir satır aşağı taşır</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Baş harfleri büyüt</translation>
    </message>
    <message>
        <source>Begins each word of the selected names with a capital</source>
        <translation>Seçili adlardaki her sözcüğü büyük harfle başlatır</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Büyük harf</translation>
    </message>
    <message>
        <source>Puts the selected names in capitals</source>
        <translation>Seçili adları büyük harfle yazar</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Küçük harf</translation>
    </message>
    <message>
        <source>Puts the selected names in small letters</source>
        <translation>Seçili adları küçük harfle yazar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Selects the first service whose name begins with a text</source>
        <translation>Adı bir metinle başlayan ilk servisi seçer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Plays the selected service&apos;s stream, with its picon</source>
        <translation>Seçili servisin yayınını pikonuyla birlikte oynatır</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Sets the receiver&apos;s FTP connection</source>
        <translation>Alıcının FTP bağlantısını ayarlar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Shows the splash screen; with Shift held, turns on admin mode</source>
        <translation>Açılış ekranını gösterir; Shift basılıyken yönetici modunu açar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Closes Kivora</source>
        <translation>Kivora&apos;yı kapatır</translation>
    </message>
    <message>
        <source>Check streams</source>
        <translation>Yayınları denetle</translation>
    </message>
    <message>
        <source>Probes every stream and picon URL of the list (also on the grid&apos;s right-click menu)</source>
        <translation>Listedeki her yayın ve pikon URL&apos;sini yoklar (tablonun sağ tık menüsünde de)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Takes back the last change of the list</source>
        <translation>Listedeki son değişikliği geri alır</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Geri alınan değişikliği yeniden yapar</translation>
    </message>
    <message>
        <source>Sort by name A-Z</source>
        <translation>Ada göre sırala A-Z</translation>
    </message>
    <message>
        <source>Sorts the list by name, A to Z (numbers as numbers)</source>
        <translation>Listeyi ada göre A&apos;dan Z&apos;ye sıralar (sayılar sayı olarak)</translation>
    </message>
    <message>
        <source>Sort by name Z-A</source>
        <translation>Ada göre sırala Z-A</translation>
    </message>
    <message>
        <source>Sorts the list by name, Z to A</source>
        <translation>Listeyi ada göre Z&apos;den A&apos;ya sıralar</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Yinelenenleri bul</translation>
    </message>
    <message>
        <source>Selects the services whose name or stream URL an earlier service has</source>
        <translation>Adı veya yayın URL&apos;si daha önceki bir serviste bulunan servisleri seçer</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Yinelenenleri sil</translation>
    </message>
    <message>
        <source>Deletes those services, keeping the first of each group</source>
        <translation>Bu servisleri siler, her grubun ilkini tutar</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Latin adlar</translation>
    </message>
    <message>
        <source>Writes the selected names in Latin letters, which every receiver shows</source>
        <translation>Seçili adları her alıcının gösterdiği Latin harfleriyle yazar</translation>
    </message>
    <message>
        <source>Find header entries</source>
        <translation>Başlık girdilerini bul</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Süzgeç</translation>
    </message>
    <message>
        <source>Shows only the services whose name, stream URL or group contains a text; Esc ends it</source>
        <translation>Yalnızca adı, yayın URL&apos;si veya grubu bir metin içeren servisleri gösterir; Esc bitirir</translation>
    </message>
    <message>
        <source>Send to receiver</source>
        <translation>Alıcıya gönder</translation>
    </message>
    <message>
        <source>Puts the list on the receiver over FTP as its QB.uiptv, backing up the list it held</source>
        <translation>Listeyi FTP üzerinden alıcıya QB.uiptv olarak koyar, tuttuğu listeyi yedekler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Shows this window</source>
        <translation>Bu pencereyi gösterir</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Puts the focus on the toolbar: Tab moves along it, Space presses a button</source>
        <translation>Odağı araç çubuğuna verir: Tab onun üzerinde ilerler, Boşluk bir düğmeye basar</translation>
    </message>
    <message>
        <source>Selects the services named by a word in a decoration, such as #### SPORTS ####; Delete removes them</source>
        <translation>#### SPORTS #### gibi bir süsleme içindeki bir sözcükle adlandırılmış servisleri seçer; Delete onları siler</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Son kullanılan dosyalar</translation>
    </message>
    <message>
        <source>Opens one of the last ten files opened or synced</source>
        <translation>Son açılan veya eşitlenen on dosyadan birini açar</translation>
    </message>
    <message>
        <source>Groups pane</source>
        <translation>Gruplar bölmesi</translation>
    </message>
    <message>
        <source>Shows or hides the Groups pane: counts, ticks and a click to show one group (also on the grid header&apos;s menu)</source>
        <translation>Gruplar bölmesini gösterir veya gizler: sayılar, işaretler ve bir grubu göstermek için bir tık (tablo başlığının menüsünde de)</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Grup ata</translation>
    </message>
    <message>
        <source>Puts the selected services in a group, new or existing (the box completes the names)</source>
        <translation>Seçili servisleri yeni ya da var olan bir gruba koyar (kutu adları tamamlar)</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Gruba göre sırala</translation>
    </message>
    <message>
        <source>Sorts the list by group, then by name; the services without a group last</source>
        <translation>Listeyi gruba, sonra ada göre sıralar; grubu olmayan servisler en sonda</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>İşaretli grupları tut</translation>
    </message>
    <message>
        <source>Deletes the services of the groups not ticked in the Groups pane</source>
        <translation>Gruplar bölmesinde işaretlenmemiş grupların servislerini siler</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Grubu yeniden adlandır</translation>
    </message>
    <message>
        <source>Renames the group chosen in the Groups pane (F2 there); a name that exists merges the two</source>
        <translation>Gruplar bölmesinde seçilen grubu yeniden adlandırır (orada F2); var olan bir ad ikisini birleştirir</translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation>Grubu yukarı taşı</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services before the group above it (dragging in the pane does too)</source>
        <translation>Seçilen grubun servislerini üstündeki grubun önüne taşır (bölmede sürüklemek de)</translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation>Grubu aşağı taşı</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services after the group below it</source>
        <translation>Seçilen grubun servislerini altındaki grubun ardına taşır</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>URL aç</translation>
    </message>
    <message>
        <source>Replaces the list with one read from an http or https URL, such as a provider&apos;s playlist link</source>
        <translation>Listeyi, bir sağlayıcının çalma listesi bağlantısı gibi bir http veya https URL&apos;sinden okunan listeyle değiştirir</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>URL eşitle</translation>
    </message>
    <message>
        <source>Merges a list read from an http or https URL into the list, as Syncronize merges a file</source>
        <translation>Bir http veya https URL&apos;sinden okunan listeyi, Eşitle&apos;nin bir dosyayı birleştirdiği gibi listeyle birleştirir</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is not a regular file: only a file is replaced.</source>
        <translation>Bu normal bir dosya değil: yalnızca bir dosya değiştirilir.</translation>
    </message>
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <source>Service(s)  saved: %1</source>
        <translation>Kaydedilen servis(ler): %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Service(s) not saved: %1</source>
        <translation><byte value="xd"/>
Kaydedilmeyen servis(ler): %1</translation>
    </message>
    <message>
        <source>.cfg file</source>
        <translation>.cfg dosyası</translation>
    </message>
    <message>
        <source>The encoding of this file cannot hold some characters of %1 service(s): they were written as &quot;?&quot;.</source>
        <translation>Bu dosyanın kodlaması %1 servisin bazı karakterlerini tutamıyor: bunlar &quot;?&quot; olarak yazıldı.</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check streams</source>
        <translation>Yayınları denetle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>%2 içinden %1 denetlendi</translation>
    </message>
    <message>
        <source>Delete dead streams</source>
        <translation>Ölü yayınları sil</translation>
    </message>
    <message>
        <source>Streams checked : %1<byte value="xd"/>
Alive     : %2<byte value="xd"/>
Dead      : %3<byte value="xd"/>
Blocked   : %4<byte value="xd"/>
Unchecked : %5</source>
        <translation>Denetlenen yayınlar : %1<byte value="xd"/>
Çalışan     : %2<byte value="xd"/>
Ölü         : %3<byte value="xd"/>
Engellenen  : %4<byte value="xd"/>
Denetlenmeyen : %5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Delete the %1 whose stream is dead ?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Yayını ölü olan %1 silinsin mi?</translation>
    </message>
</context>
<context>
    <name>CheckDelegate</name>
    <message>
        <source>Stream</source>
        <translation>Yayın</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>Pikon</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source> or </source>
        <translation> veya </translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Add</source>
        <translation>Ekleme</translation>
    </message>
    <message>
        <source>Any service to edit</source>
        <translation>Düzenlenecek servis yok</translation>
    </message>
    <message>
        <source>Any services to delete</source>
        <translation>Silinecek servis yok</translation>
    </message>
    <message>
        <source>Are you sure to delete selected IPTV service ? </source>
        <translation>Seçili IPTV servisi silinsin mi? </translation>
    </message>
    <message>
        <source>Are you sure to delete the %1 selected IPTV services ? </source>
        <translation>Seçili %1 IPTV servisi silinsin mi? </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı taşıma</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı taşıma</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Baş harfleri büyüt</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Büyük harf</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Küçük harf</translation>
    </message>
    <message>
        <source>Service name </source>
        <translation>Servis adı </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Aranıyor</translation>
    </message>
    <message>
        <source>Service not found</source>
        <translation>Servis bulunamadı</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>IPTV Service</source>
        <translation>IPTV servisi</translation>
    </message>
    <message>
        <source>IPTV service name</source>
        <translation>IPTV servis adı</translation>
    </message>
    <message>
        <source>IPTV service URL</source>
        <translation>IPTV servis URL&apos;si</translation>
    </message>
    <message>
        <source>IPTV picon URL</source>
        <translation>IPTV pikon URL&apos;si</translation>
    </message>
    <message>
        <source>IPTV adult flag</source>
        <translation>IPTV yetişkin işareti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IPTV Service %1</source>
        <translation>IPTV servisi %1</translation>
    </message>
    <message>
        <source>Error in field #%1#</source>
        <translation>#%1# alanında hata</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekleme</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenleme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>All changes will be loose, proceed anyway ? </source>
        <translation>Tüm değişiklikler kaybolacak, yine de devam edilsin mi? </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Only %2 files can be opened.</source>
        <translation>&quot;%1&quot; dosyası açılamıyor. Yalnızca %2 dosyaları açılabilir.</translation>
    </message>
    <message>
        <source>Any services to save</source>
        <translation>Kaydedilecek servis yok</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Son kullanılan dosya yok</translation>
    </message>
</context>
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>%1 açılmayı bekliyor</translation>
    </message>
    <message>
        <source>KIVORA is already running</source>
        <translation>KIVORA zaten çalışıyor</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Reading &quot;%1&quot;</source>
        <translation>&quot;%1&quot; okunuyor</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kaydediliyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%3 içinden %2</translation>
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
İptal ediliyor…</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Süzgeç</translation>
    </message>
    <message>
        <source>Name or stream URL</source>
        <translation>Ad veya yayın URL&apos;si</translation>
    </message>
</context>
<context>
    <name>FtpRequest</name>
    <message>
        <source>The FTP host is empty: enter the receiver&apos;s address in Options.</source>
        <translation>FTP sunucusu boş: alıcının adresini Seçenekler&apos;de girin.</translation>
    </message>
    <message>
        <source>The FTP host &quot;%1&quot; is not a host name or an address: correct it in Options.</source>
        <translation>FTP sunucusu &quot;%1&quot; bir ana bilgisayar adı veya adres değil: Seçenekler&apos;de düzeltin.</translation>
    </message>
    <message>
        <source>The FTP port &quot;%1&quot; is not a whole number from 1 to 65535: correct it in Options.</source>
        <translation>FTP portu &quot;%1&quot;, 1 ile 65535 arasında bir tam sayı değil: Seçenekler&apos;de düzeltin.</translation>
    </message>
    <message>
        <source>The FTP user name or password holds a line break or another control character: correct it in Options.</source>
        <translation>FTP kullanıcı adı veya parolası bir satır sonu ya da başka bir denetim karakteri içeriyor: Seçenekler&apos;de düzeltin.</translation>
    </message>
</context>
<context>
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>Tick the groups to keep in the Groups pane (Ctrl+G)</source>
        <translation>Tutulacak grupları Gruplar bölmesinde işaretleyin (Ctrl+G)</translation>
    </message>
    <message>
        <source>Finding the services of the other groups</source>
        <translation>Diğer grupların servisleri aranıyor</translation>
    </message>
    <message>
        <source>Every service is in a ticked group</source>
        <translation>Her servis işaretli bir grupta</translation>
    </message>
    <message>
        <source>Delete the %1 services outside the ticked groups ?</source>
        <translation>İşaretli grupların dışındaki %1 servis silinsin mi?</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>İşaretli grupları tut</translation>
    </message>
    <message>
        <source>Renaming the group</source>
        <translation>Grup yeniden adlandırılıyor</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Grubu yeniden adlandır</translation>
    </message>
    <message>
        <source>Moving the group</source>
        <translation>Grup taşınıyor</translation>
    </message>
    <message>
        <source>Move group</source>
        <translation>Grubu taşı</translation>
    </message>
    <message>
        <source>Finding the groups</source>
        <translation>Gruplar aranıyor</translation>
    </message>
    <message>
        <source>Group of the %1 selected services </source>
        <translation>Seçili %1 servisin grubu </translation>
    </message>
    <message>
        <source>Setting the group</source>
        <translation>Grup atanıyor</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Grup ata</translation>
    </message>
    <message>
        <source>Sorting by group</source>
        <translation>Gruba göre sıralanıyor</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Gruba göre sırala</translation>
    </message>
</context>
<context>
    <name>GroupRewrite</name>
    <message>
        <source>A group name can not hold a double quote</source>
        <translation>Bir grup adı çift tırnak içeremez</translation>
    </message>
    <message>
        <source>A group name can not hold a line break or a tab</source>
        <translation>Bir grup adı satır sonu veya sekme içeremez</translation>
    </message>
</context>
<context>
    <name>GroupsModel</name>
    <message>
        <source>(no group)</source>
        <translation>(grup yok)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servisler</translation>
    </message>
</context>
<context>
    <name>GroupsPane</name>
    <message>
        <source>fits the %1</source>
        <translation>%1 için uygun</translation>
    </message>
    <message>
        <source>%1 over the %2</source>
        <translation>%2 için %1 fazla</translation>
    </message>
    <message>
        <source>Search groups</source>
        <translation>Grup ara</translation>
    </message>
    <message>
        <source>%1 ticked: %2, %3</source>
        <translation>%1 işaretli: %2, %3</translation>
    </message>
</context>
<context>
    <name>ImportFrame</name>
    <message>
        <source>Service added   : %1<byte value="xd"/>
Service updated : %2</source>
        <translation>Eklenen servis    : %1<byte value="xd"/>
Güncellenen servis : %2</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source> or </source>
        <translation> veya </translation>
    </message>
    <message>
        <source>Kivora - Keys and buttons</source>
        <translation>Kivora - Tuşlar ve düğmeler</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Düğme</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ne yapar</translation>
    </message>
    <message>
        <source>A file dropped on the window is opened as Open does. Shift- and Ctrl-click select several rows; dragging selected rows moves them.</source>
        <translation>Pencereye bırakılan bir dosya Aç&apos;ın yaptığı gibi açılır. Shift ve Ctrl ile tıklama birden çok satır seçer; seçili satırları sürüklemek onları taşır.</translation>
    </message>
</context>
<context>
    <name>LineExport</name>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>stream URL</source>
        <translation>yayın URL&apos;si</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%2 alanında %1</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>bir NUL karakteri</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>bir satır sonu</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>tek başına bir vekil karakter</translation>
    </message>
    <message>
        <source>a blank or control character at an end of the %1</source>
        <translation>%1 alanının bir ucunda boşluk veya denetim karakteri</translation>
    </message>
    <message>
        <source><byte value="xd"/>
No. %1: &quot;%2&quot;</source>
        <translation><byte value="xd"/>
No. %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more</source>
        <translation><byte value="xd"/>
... ve %1 tane daha</translation>
    </message>
    <message>
        <source>%1 service(s) not saved: a %2 cannot give them back as they are.</source>
        <translation>%1 servis kaydedilmedi: bir %2 onları olduğu gibi geri veremez.</translation>
    </message>
    <message>
        <source>attributes</source>
        <translation>öznitelikler</translation>
    </message>
    <message>
        <source>picon URL</source>
        <translation>pikon URL&apos;si</translation>
    </message>
</context>
<context>
    <name>LineImport</name>
    <message>
        <source>Error in format: import stopped</source>
        <translation>Biçim hatası: içe aktarma durduruldu</translation>
    </message>
</context>
<context>
    <name>LineStream</name>
    <message>
        <source>No temporary file for checking the encoding: %1</source>
        <translation>Kodlamayı denetlemek için geçici dosya yok: %1</translation>
    </message>
    <message>
        <source>Cannot keep the text read ahead: %1</source>
        <translation>Önceden okunan metin tutulamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot read back the text read ahead: %1</source>
        <translation>Önceden okunan metin geri okunamıyor: %1</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>The check stopped early: %1 for %2 of the %3 hosts tried, a fault on this machine&apos;s side, not the hosts&apos;.</source>
        <translation>Denetim erken durdu: denenen %3 sunucunun %2 tanesinde %1; hata sunucularda değil, bu makinenin tarafında.</translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>alive</source>
        <translation>çalışıyor</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>ölü</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>engellendi</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>denetlenmedi</translation>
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
    <message>
        <source>Undo %1</source>
        <translation>Geri al: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Yinele: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Sorting by name</source>
        <translation>Ada göre sıralanıyor</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Sıralama Z-A</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Sıralama A-Z</translation>
    </message>
    <message>
        <source>Looking for duplicates</source>
        <translation>Yinelenenler aranıyor</translation>
    </message>
    <message>
        <source>No duplicate services found</source>
        <translation>Yinelenen servis bulunamadı</translation>
    </message>
    <message>
        <source>Duplicate services found : %1</source>
        <translation>Bulunan yinelenen servisler : %1</translation>
    </message>
    <message>
        <source>Delete the %1 duplicate services ?</source>
        <translation>Yinelenen %1 servis silinsin mi?</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Yinelenenleri sil</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşıma</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>Not enough memory to write it.</source>
        <translation>Yazmak için yeterli bellek yok.</translation>
    </message>
</context>
<context>
    <name>ListDownload</name>
    <message>
        <source> Loading list from remote server .....</source>
        <translation> Liste uzak sunucudan yükleniyor .....</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list; it was not loaded.</source>
        <translation>Alıcıdaki liste bir servis listesi olamayacak kadar büyük; yüklenmedi.</translation>
    </message>
    <message>
        <source>The list received from the receiver was incomplete; it was not loaded and the earlier copy was kept.</source>
        <translation>Alıcıdan alınan liste eksikti; yüklenmedi ve önceki kopya tutuldu.</translation>
    </message>
    <message>
        <source>FTP Error !</source>
        <translation>FTP hatası!</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Quobe Velta format</source>
        <translation>Quobe Velta biçimi</translation>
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
        <translation>M3u biçimi</translation>
    </message>
    <message>
        <source>Quobe TM210 format</source>
        <translation>Quobe TM210 biçimi</translation>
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
        <translation>Metin biçimi</translation>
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
        <translation>M3U çalma listesi</translation>
    </message>
    <message>
        <source>M3U playlist|*.m3u;*.m3u8</source>
        <translation>M3U çalma listesi|*.m3u;*.m3u8</translation>
    </message>
    <message>
        <source>Text list</source>
        <translation>Metin listesi</translation>
    </message>
    <message>
        <source>Text list|*.txt</source>
        <translation>Metin listesi|*.txt</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ve</translation>
    </message>
</context>
<context>
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>Eşitleme</translation>
    </message>
</context>
<context>
    <name>ListRead</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası yazılamıyor. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Dosya %1 MiB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, more than any list of its format holds.</source>
        <translation>Dosya %1 bayttan büyük; biçimindeki hiçbir liste bu kadar tutmaz.</translation>
    </message>
    <message>
        <source>The list would take more than %1 MiB of memory.</source>
        <translation>Liste %1 MiB&apos;tan fazla bellek kaplardı.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte at line %1: what follows it was not read.</source>
        <translation>Dosya %1. satırda bir NUL baytı içeriyor: ardından geleni okunmadı.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası açılamıyor. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası okunamıyor. %2</translation>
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
    <name>ListStatus</name>
    <message>
        <source>%1 services, %2 selected</source>
        <translation>%1 servis, %2 seçili</translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>, kaydedilmedi</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>Taşıma</translation>
    </message>
</context>
<context>
    <name>M3uFile</name>
    <message>
        <source>an empty stream URL</source>
        <translation>boş bir yayın URL&apos;si</translation>
    </message>
    <message>
        <source>a double quote in the picon URL</source>
        <translation>pikon URL&apos;sinde çift tırnak</translation>
    </message>
    <message>
        <source>attributes that would hide the name or the picon</source>
        <translation>adı veya pikonu gizleyecek öznitelikler</translation>
    </message>
    <message>
        <source>The M3u file holds no line at all: import abandoned</source>
        <translation>M3u dosyasında hiç satır yok: içe aktarma bırakıldı</translation>
    </message>
    <message>
        <source>The M3u file ends with an #EXTINF line without the URL line that must follow it: import abandoned, the services read before it are kept</source>
        <translation>M3u dosyası, ardından gelmesi gereken URL satırı olmayan bir #EXTINF satırıyla bitiyor: içe aktarma bırakıldı, önceden okunan servisler tutuldu</translation>
    </message>
    <message>
        <source>This is not a valid M3u file </source>
        <translation>Bu geçerli bir M3u dosyası değil </translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>çalma listesi</translation>
    </message>
</context>
<context>
    <name>PlayCommand</name>
    <message>
        <source>VLC is not installed: preview not avaiable </source>
        <translation>VLC kurulu değil: önizleme kullanılamıyor </translation>
    </message>
</context>
<context>
    <name>ProbeVerdict</name>
    <message>
        <source>no data in time</source>
        <translation>zamanında veri yok</translation>
    </message>
    <message>
        <source>empty body</source>
        <translation>boş gövde</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>resim değil</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>ad bulunamadı</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>bağlantı reddedildi</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>çok fazla yönlendirme</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>boş yanıt</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>bozuk URL</translation>
    </message>
    <message>
        <source>redirected to a URL that is not checked</source>
        <translation>denetlenmeyen bir URL&apos;ye yönlendirildi</translation>
    </message>
    <message>
        <source>not an HTTP answer</source>
        <translation>HTTP yanıtı değil</translation>
    </message>
    <message>
        <source>header too large</source>
        <translation>üst bilgi çok büyük</translation>
    </message>
    <message>
        <source>no scheme</source>
        <translation>şema yok</translation>
    </message>
    <message>
        <source>redirect into the local network</source>
        <translation>yerel ağa yönlendirme</translation>
    </message>
    <message>
        <source>host does not answer</source>
        <translation>sunucu yanıt vermiyor</translation>
    </message>
    <message>
        <source>host too slow</source>
        <translation>sunucu çok yavaş</translation>
    </message>
    <message>
        <source>not reached in time</source>
        <translation>zamanında ulaşılamadı</translation>
    </message>
    <message>
        <source>local resource limit</source>
        <translation>yerel kaynak sınırı</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>ağa ulaşılamıyor</translation>
    </message>
    <message>
        <source>name lookup failed here</source>
        <translation>ad çözümleme burada başarısız oldu</translation>
    </message>
</context>
<context>
    <name>ReadNotes</name>
    <message>
        <source>1 line belongs to no service and was passed over:</source>
        <translation>1 satır hiçbir servise ait değil ve atlandı:</translation>
    </message>
    <message>
        <source>%1 lines belong to no service and were passed over</source>
        <translation>%1 satır hiçbir servise ait değil ve atlandı</translation>
    </message>
    <message>
        <source>; the first three:</source>
        <translation>; ilk üçü:</translation>
    </message>
</context>
<context>
    <name>ReceiverTransfer</name>
    <message>
        <source>Error #%1</source>
        <translation>Hata #%1</translation>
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
    <name>SaveLosses</name>
    <message>
        <source>characters of the name that the file cannot store</source>
        <translation>adın dosyanın saklayamadığı karakterleri</translation>
    </message>
    <message>
        <source>the name cut to %1 characters</source>
        <translation>ad %1 karaktere kısaltıldı</translation>
    </message>
    <message>
        <source>the stream URL cut to %1 characters</source>
        <translation>yayın URL&apos;si %1 karaktere kısaltıldı</translation>
    </message>
    <message>
        <source>the picon URL cut to %1 characters</source>
        <translation>pikon URL&apos;si %1 karaktere kısaltıldı</translation>
    </message>
    <message>
        <source>not saved: the file holds %1 services at most</source>
        <translation>kaydedilmedi: dosya en fazla %1 servis tutar</translation>
    </message>
    <message>
        <source>The file could not hold %1 service(s) as they are:</source>
        <translation>Dosya %1 servisi olduğu gibi tutamadı:</translation>
    </message>
</context>
<context>
    <name>ServiceList</name>
    <message>
        <source>Group: %1</source>
        <translation>Grup: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>Pikon</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>Yetişkin</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
</context>
<context>
    <name>ShownCount</name>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n servis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n bağlantı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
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
<context>
    <name>TForm_VLC</name>
    <message>
        <source> (10 sec Preview)</source>
        <translation> (10 sn önizleme)</translation>
    </message>
    <message>
        <source>Error occours : please retry</source>
        <translation>Bir hata oluştu: lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>Press any key, to leave full screen mode</source>
        <translation>Tam ekran modundan çıkmak için bir tuşa basın</translation>
    </message>
</context>
<context>
    <name>TForm_option</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Passive    </source>
        <translation>Pasif    </translation>
    </message>
    <message>
        <source>Kept only until Kivora closes</source>
        <translation>Kivora kapanana dek tutulur</translation>
    </message>
    <message>
        <source>No credential store is available: the password is kept only until Kivora closes.</source>
        <translation>Kimlik bilgisi deposu yok: parola yalnızca Kivora kapanana dek tutulur.</translation>
    </message>
    <message>
        <source>Kivora - Options</source>
        <translation>Kivora - Seçenekler</translation>
    </message>
    <message>
        <source>The settings store %1 can not be written</source>
        <translation>Ayar deposu %1 yazılamıyor</translation>
    </message>
    <message>
        <source>(not open)</source>
        <translation>(açık değil)</translation>
    </message>
    <message>
        <source>The password can not be remembered: no credential store is available. Kivora keeps it until it closes.</source>
        <translation>Parola hatırlanamıyor: kimlik bilgisi deposu yok. Kivora onu kapanana dek tutar.</translation>
    </message>
</context>
<context>
    <name>TxtFile</name>
    <message>
        <source>a &quot;#&quot; in the stream URL</source>
        <translation>yayın URL&apos;sinde bir &quot;#&quot;</translation>
    </message>
    <message>
        <source>a U+FEFF at the start of the stream URL, read back as a byte-order mark</source>
        <translation>yayın URL&apos;sinin başında, geri okunurken bayt sırası işareti sayılacak bir U+FEFF</translation>
    </message>
    <message>
        <source>text list</source>
        <translation>metin listesi</translation>
    </message>
</context>
<context>
    <name>UrlCommands</name>
    <message>
        <source>Open URL</source>
        <translation>URL aç</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>URL eşitle</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>http or https URL of the list:</source>
        <translation>Listenin http veya https URL&apos;si:</translation>
    </message>
    <message>
        <source>Type the password in place of &quot;…&quot;: no credential store kept it.</source>
        <translation>Parolayı &quot;…&quot; yerine yazın: hiçbir kimlik bilgisi deposu onu saklamadı.</translation>
    </message>
</context>
<context>
    <name>VeltaFile</name>
    <message>
        <source>This is not a valid file </source>
        <translation>Bu geçerli bir dosya değil </translation>
    </message>
    <message>
        <source>The %1 complete services were read.</source>
        <translation>%1 tam servis okundu.</translation>
    </message>
    <message>
        <source>The 1 complete service was read.</source>
        <translation>1 tam servis okundu.</translation>
    </message>
    <message>
        <source>No service was read.</source>
        <translation>Hiç servis okunmadı.</translation>
    </message>
    <message>
        <source>The file is truncated: it announces %1 but holds only %2. %3</source>
        <translation>Dosya kesik: %1 bildiriyor ama yalnızca %2 tutuyor. %3</translation>
    </message>
    <message>
        <source>Some services where not saved (Max %1)</source>
        <translation>Bazı servisler kaydedilmedi (en çok %1)</translation>
    </message>
    <message>
        <source>You must put the saved file on a USB device<byte value="xd"/>
The USB device must be inserted during normal process</source>
        <translation>Kaydedilen dosyayı bir USB aygıtına koymalısınız<byte value="xd"/>
USB aygıtı normal çalışma sırasında takılmalıdır</translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
</context>
</TS>
