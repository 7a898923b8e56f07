<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Kivora %1. Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), without any warranty; see the LICENSE file.
Uses Qt %2, libcurl %3 and QtKeychain; the preview loads libvlc 3 when it first plays.</source>
        <translation>Kivora %1. Свободная программа под лицензией GNU General Public License версии 3 или любой более поздней версии (GPL-3.0-or-later), без каких-либо гарантий; см. файл LICENSE.
Использует Qt %2, libcurl %3 и QtKeychain; предпросмотр загружает libvlc 3 при первом воспроизведении.</translation>
    </message>
</context>
<context>
    <name>ActionTable</name>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Replaces the list with a .uiptv, .m3u, .cfg or .txt file</source>
        <translation>Заменяет список файлом .uiptv, .m3u, .cfg или .txt</translation>
    </message>
    <message>
        <source>Syncronize</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Merges a file into the list: services of the same name are updated, the others added</source>
        <translation>Объединяет файл со списком: сервисы с тем же именем обновляются, остальные добавляются</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Fetches the receiver&apos;s list over FTP and opens it</source>
        <translation>Получает список ресивера по FTP и открывает его</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Saves the list for the Velta (.uiptv), TM210 or TM260 (.cfg) receiver</source>
        <translation>Сохраняет список для ресивера Velta (.uiptv), TM210 или TM260 (.cfg)</translation>
    </message>
    <message>
        <source>Add service</source>
        <translation>Добавить сервис</translation>
    </message>
    <message>
        <source>Adds a service after the selected one</source>
        <translation>Добавляет сервис после выбранного</translation>
    </message>
    <message>
        <source>Edit service</source>
        <translation>Изменить сервис</translation>
    </message>
    <message>
        <source>Edits the selected service; a double-click on a row does the same</source>
        <translation>Изменяет выбранный сервис; двойной щелчок по строке делает то же самое</translation>
    </message>
    <message>
        <source>Delete service</source>
        <translation>Удалить сервис</translation>
    </message>
    <message>
        <source>Deletes the selected services</source>
        <translation>Удаляет выбранные сервисы</translation>
    </message>
    <message>
        <source>Move Row Up</source>
        <translation>Строку вверх</translation>
    </message>
    <message>
        <source>Moves the selected services up one row</source>
        <translation>Перемещает выбранные сервисы на строку вверх</translation>
    </message>
    <message>
        <source>Move Row Down</source>
        <translation>Строку вниз</translation>
    </message>
    <message>
        <source>Moves the selected services down one row</source>
        <translation>Перемещает выбранные сервисы на строку вниз</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>С заглавной</translation>
    </message>
    <message>
        <source>Begins each word of the selected names with a capital</source>
        <translation>Начинает каждое слово выбранных имён с заглавной буквы</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Прописные</translation>
    </message>
    <message>
        <source>Puts the selected names in capitals</source>
        <translation>Записывает выбранные имена прописными буквами</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Строчные</translation>
    </message>
    <message>
        <source>Puts the selected names in small letters</source>
        <translation>Записывает выбранные имена строчными буквами</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Selects the first service whose name begins with a text</source>
        <translation>Выбирает первый сервис, имя которого начинается с текста</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Plays the selected service&apos;s stream, with its picon</source>
        <translation>Воспроизводит поток выбранного сервиса вместе с его пиконом</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Sets the receiver&apos;s FTP connection</source>
        <translation>Настраивает FTP-подключение ресивера</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Shows the splash screen; with Shift held, turns on admin mode</source>
        <translation>Показывает заставку; при нажатой Shift включает режим администратора</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Closes Kivora</source>
        <translation>Закрывает Kivora</translation>
    </message>
    <message>
        <source>Check streams</source>
        <translation>Проверить потоки</translation>
    </message>
    <message>
        <source>Probes every stream and picon URL of the list (also on the grid&apos;s right-click menu)</source>
        <translation>Проверяет каждый URL потока и пикона в списке (также в контекстном меню таблицы)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Takes back the last change of the list</source>
        <translation>Отменяет последнее изменение списка</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Снова выполняет отменённое изменение</translation>
    </message>
    <message>
        <source>Sort by name A-Z</source>
        <translation>Сортировать по имени А-Я</translation>
    </message>
    <message>
        <source>Sorts the list by name, A to Z (numbers as numbers)</source>
        <translation>Сортирует список по имени от А до Я (числа как числа)</translation>
    </message>
    <message>
        <source>Sort by name Z-A</source>
        <translation>Сортировать по имени Я-А</translation>
    </message>
    <message>
        <source>Sorts the list by name, Z to A</source>
        <translation>Сортирует список по имени от Я до А</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Найти дубликаты</translation>
    </message>
    <message>
        <source>Selects the services whose name or stream URL an earlier service has</source>
        <translation>Выбирает сервисы, имя или URL потока которых уже есть у более раннего сервиса</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Удалить дубликаты</translation>
    </message>
    <message>
        <source>Deletes those services, keeping the first of each group</source>
        <translation>Удаляет эти сервисы, оставляя первый в каждой группе</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Латинские имена</translation>
    </message>
    <message>
        <source>Writes the selected names in Latin letters, which every receiver shows</source>
        <translation>Записывает выбранные имена латинскими буквами, которые показывает любой ресивер</translation>
    </message>
    <message>
        <source>Find header entries</source>
        <translation>Найти записи-заголовки</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Shows only the services whose name, stream URL or group contains a text; Esc ends it</source>
        <translation>Показывает только сервисы, имя, URL потока или группа которых содержит текст; Esc завершает</translation>
    </message>
    <message>
        <source>Send to receiver</source>
        <translation>Отправить на ресивер</translation>
    </message>
    <message>
        <source>Puts the list on the receiver over FTP as its QB.uiptv, backing up the list it held</source>
        <translation>Записывает список на ресивер по FTP как его QB.uiptv, сохраняя прежний список</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Shows this window</source>
        <translation>Показывает это окно</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Puts the focus on the toolbar: Tab moves along it, Space presses a button</source>
        <translation>Переводит фокус на панель инструментов: Tab перемещает по ней, пробел нажимает кнопку</translation>
    </message>
    <message>
        <source>Selects the services named by a word in a decoration, such as #### SPORTS ####; Delete removes them</source>
        <translation>Выбирает сервисы, названные словом в обрамлении, например #### SPORTS ####; Delete удаляет их</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Opens one of the last ten files opened or synced</source>
        <translation>Открывает один из десяти последних открытых или синхронизированных файлов</translation>
    </message>
    <message>
        <source>Groups pane</source>
        <translation>Панель групп</translation>
    </message>
    <message>
        <source>Shows or hides the Groups pane: counts, ticks and a click to show one group (also on the grid header&apos;s menu)</source>
        <translation>Показывает или скрывает панель групп: количества, отметки и щелчок для показа одной группы (также в меню заголовка таблицы)</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Назначить группу</translation>
    </message>
    <message>
        <source>Puts the selected services in a group, new or existing (the box completes the names)</source>
        <translation>Помещает выбранные сервисы в группу, новую или существующую (поле дополняет имена)</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Сортировать по группе</translation>
    </message>
    <message>
        <source>Sorts the list by group, then by name; the services without a group last</source>
        <translation>Сортирует список по группе, затем по имени; сервисы без группы — в конце</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>Оставить отмеченные группы</translation>
    </message>
    <message>
        <source>Deletes the services of the groups not ticked in the Groups pane</source>
        <translation>Удаляет сервисы групп, не отмеченных в панели групп</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Renames the group chosen in the Groups pane (F2 there); a name that exists merges the two</source>
        <translation>Переименовывает группу, выбранную в панели групп (там F2); существующее имя объединяет обе</translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation>Группу вверх</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services before the group above it (dragging in the pane does too)</source>
        <translation>Перемещает сервисы выбранной группы перед группой над ней (перетаскивание в панели тоже)</translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation>Группу вниз</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services after the group below it</source>
        <translation>Перемещает сервисы выбранной группы после группы под ней</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Открыть URL</translation>
    </message>
    <message>
        <source>Replaces the list with one read from an http or https URL, such as a provider&apos;s playlist link</source>
        <translation>Заменяет список списком, прочитанным по URL http или https, например по ссылке на плейлист провайдера</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>Синхронизировать URL</translation>
    </message>
    <message>
        <source>Merges a list read from an http or https URL into the list, as Syncronize merges a file</source>
        <translation>Объединяет со списком список, прочитанный по URL http или https, как «Синхронизировать» объединяет файл</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is not a regular file: only a file is replaced.</source>
        <translation>Это не обычный файл: заменяется только файл.</translation>
    </message>
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <source>Service(s)  saved: %1</source>
        <translation>Сохранено сервисов: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Service(s) not saved: %1</source>
        <translation><byte value="xd"/>
Не сохранено сервисов: %1</translation>
    </message>
    <message>
        <source>.cfg file</source>
        <translation>файл .cfg</translation>
    </message>
    <message>
        <source>The encoding of this file cannot hold some characters of %1 service(s): they were written as &quot;?&quot;.</source>
        <translation>Кодировка этого файла не может хранить некоторые символы %1 сервисов: они записаны как «?».</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check streams</source>
        <translation>Проверить потоки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>Проверено %1 из %2</translation>
    </message>
    <message>
        <source>Delete dead streams</source>
        <translation>Удаление неработающих потоков</translation>
    </message>
    <message>
        <source>Streams checked : %1<byte value="xd"/>
Alive     : %2<byte value="xd"/>
Dead      : %3<byte value="xd"/>
Blocked   : %4<byte value="xd"/>
Unchecked : %5</source>
        <translation>Проверено потоков : %1<byte value="xd"/>
Работают    : %2<byte value="xd"/>
Не работают : %3<byte value="xd"/>
Заблокированы : %4<byte value="xd"/>
Не проверены : %5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Delete the %1 whose stream is dead ?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Удалить %1 с неработающим потоком?</translation>
    </message>
</context>
<context>
    <name>CheckDelegate</name>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>Пикон</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Add</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <source>Any service to edit</source>
        <translation>Нет сервиса для изменения</translation>
    </message>
    <message>
        <source>Any services to delete</source>
        <translation>Нет сервисов для удаления</translation>
    </message>
    <message>
        <source>Are you sure to delete selected IPTV service ? </source>
        <translation>Удалить выбранный IPTV-сервис? </translation>
    </message>
    <message>
        <source>Are you sure to delete the %1 selected IPTV services ? </source>
        <translation>Удалить выбранные IPTV-сервисы (%1)? </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Перемещение вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Перемещение вниз</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>С заглавной</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Прописные</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Строчные</translation>
    </message>
    <message>
        <source>Service name </source>
        <translation>Имя сервиса </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Service not found</source>
        <translation>Сервис не найден</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>IPTV Service</source>
        <translation>IPTV-сервис</translation>
    </message>
    <message>
        <source>IPTV service name</source>
        <translation>Имя IPTV-сервиса</translation>
    </message>
    <message>
        <source>IPTV service URL</source>
        <translation>URL IPTV-сервиса</translation>
    </message>
    <message>
        <source>IPTV picon URL</source>
        <translation>URL IPTV-пикона</translation>
    </message>
    <message>
        <source>IPTV adult flag</source>
        <translation>Отметка IPTV «для взрослых»</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IPTV Service %1</source>
        <translation>IPTV-сервис %1</translation>
    </message>
    <message>
        <source>Error in field #%1#</source>
        <translation>Ошибка в поле #%1#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>All changes will be loose, proceed anyway ? </source>
        <translation>Все изменения будут потеряны. Продолжить? </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Only %2 files can be opened.</source>
        <translation>Не удаётся открыть файл «%1». Открыть можно только файлы %2.</translation>
    </message>
    <message>
        <source>Any services to save</source>
        <translation>Нет сервисов для сохранения</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
</context>
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>Ожидание открытия %1</translation>
    </message>
    <message>
        <source>KIVORA is already running</source>
        <translation>KIVORA уже запущена</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Reading &quot;%1&quot;</source>
        <translation>Чтение «%1»</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;</source>
        <translation>Сохранение «%1»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 из %3</translation>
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
Отмена…</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Name or stream URL</source>
        <translation>Имя или URL потока</translation>
    </message>
</context>
<context>
    <name>FtpRequest</name>
    <message>
        <source>The FTP host is empty: enter the receiver&apos;s address in Options.</source>
        <translation>FTP-хост не указан: введите адрес ресивера в параметрах.</translation>
    </message>
    <message>
        <source>The FTP host &quot;%1&quot; is not a host name or an address: correct it in Options.</source>
        <translation>FTP-хост «%1» не является именем хоста или адресом: исправьте его в параметрах.</translation>
    </message>
    <message>
        <source>The FTP port &quot;%1&quot; is not a whole number from 1 to 65535: correct it in Options.</source>
        <translation>FTP-порт «%1» не является целым числом от 1 до 65535: исправьте его в параметрах.</translation>
    </message>
    <message>
        <source>The FTP user name or password holds a line break or another control character: correct it in Options.</source>
        <translation>Имя пользователя или пароль FTP содержит перевод строки или другой управляющий символ: исправьте это в параметрах.</translation>
    </message>
</context>
<context>
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>Tick the groups to keep in the Groups pane (Ctrl+G)</source>
        <translation>Отметьте группы, которые нужно оставить, в панели групп (Ctrl+G)</translation>
    </message>
    <message>
        <source>Finding the services of the other groups</source>
        <translation>Поиск сервисов других групп</translation>
    </message>
    <message>
        <source>Every service is in a ticked group</source>
        <translation>Каждый сервис находится в отмеченной группе</translation>
    </message>
    <message>
        <source>Delete the %1 services outside the ticked groups ?</source>
        <translation>Удалить сервисы вне отмеченных групп (%1)?</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>Оставить отмеченные группы</translation>
    </message>
    <message>
        <source>Renaming the group</source>
        <translation>Переименование группы</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Moving the group</source>
        <translation>Перемещение группы</translation>
    </message>
    <message>
        <source>Move group</source>
        <translation>Переместить группу</translation>
    </message>
    <message>
        <source>Finding the groups</source>
        <translation>Поиск групп</translation>
    </message>
    <message>
        <source>Group of the %1 selected services </source>
        <translation>Группа выбранных сервисов (%1) </translation>
    </message>
    <message>
        <source>Setting the group</source>
        <translation>Назначение группы</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Назначить группу</translation>
    </message>
    <message>
        <source>Sorting by group</source>
        <translation>Сортировка по группе</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Сортировать по группе</translation>
    </message>
</context>
<context>
    <name>GroupRewrite</name>
    <message>
        <source>A group name can not hold a double quote</source>
        <translation>Имя группы не может содержать двойную кавычку</translation>
    </message>
    <message>
        <source>A group name can not hold a line break or a tab</source>
        <translation>Имя группы не может содержать перевод строки или табуляцию</translation>
    </message>
</context>
<context>
    <name>GroupsModel</name>
    <message>
        <source>(no group)</source>
        <translation>(без группы)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Сервисы</translation>
    </message>
</context>
<context>
    <name>GroupsPane</name>
    <message>
        <source>fits the %1</source>
        <translation>помещается в %1</translation>
    </message>
    <message>
        <source>%1 over the %2</source>
        <translation>на %1 больше, чем для %2</translation>
    </message>
    <message>
        <source>Search groups</source>
        <translation>Поиск групп</translation>
    </message>
    <message>
        <source>%1 ticked: %2, %3</source>
        <translation>Отмечено %1: %2, %3</translation>
    </message>
</context>
<context>
    <name>ImportFrame</name>
    <message>
        <source>Service added   : %1<byte value="xd"/>
Service updated : %2</source>
        <translation>Добавлено сервисов : %1<byte value="xd"/>
Обновлено сервисов : %2</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Kivora - Keys and buttons</source>
        <translation>Kivora - Клавиши и кнопки</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Что делает</translation>
    </message>
    <message>
        <source>A file dropped on the window is opened as Open does. Shift- and Ctrl-click select several rows; dragging selected rows moves them.</source>
        <translation>Файл, перетащенный на окно, открывается так же, как командой «Открыть». Shift- и Ctrl-щелчок выбирают несколько строк; перетаскивание выбранных строк перемещает их.</translation>
    </message>
</context>
<context>
    <name>LineExport</name>
    <message>
        <source>name</source>
        <translation>имени</translation>
    </message>
    <message>
        <source>stream URL</source>
        <translation>URL потока</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%1 в поле «%2»</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>символ NUL</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>перевод строки</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>одиночный суррогат</translation>
    </message>
    <message>
        <source>a blank or control character at an end of the %1</source>
        <translation>пробел или управляющий символ на краю поля «%1»</translation>
    </message>
    <message>
        <source><byte value="xd"/>
No. %1: &quot;%2&quot;</source>
        <translation><byte value="xd"/>
№ %1: «%2»</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more</source>
        <translation><byte value="xd"/>
... и ещё %1</translation>
    </message>
    <message>
        <source>%1 service(s) not saved: a %2 cannot give them back as they are.</source>
        <translation>Не сохранено сервисов: %1: %2 не может вернуть их в неизменном виде.</translation>
    </message>
    <message>
        <source>attributes</source>
        <translation>атрибуты</translation>
    </message>
    <message>
        <source>picon URL</source>
        <translation>URL пикона</translation>
    </message>
</context>
<context>
    <name>LineImport</name>
    <message>
        <source>Error in format: import stopped</source>
        <translation>Ошибка формата: импорт остановлен</translation>
    </message>
</context>
<context>
    <name>LineStream</name>
    <message>
        <source>No temporary file for checking the encoding: %1</source>
        <translation>Нет временного файла для проверки кодировки: %1</translation>
    </message>
    <message>
        <source>Cannot keep the text read ahead: %1</source>
        <translation>Не удаётся сохранить текст, прочитанный заранее: %1</translation>
    </message>
    <message>
        <source>Cannot read back the text read ahead: %1</source>
        <translation>Не удаётся перечитать текст, прочитанный заранее: %1</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>The check stopped early: %1 for %2 of the %3 hosts tried, a fault on this machine&apos;s side, not the hosts&apos;.</source>
        <translation>Проверка остановлена досрочно: %1 для %2 из %3 опрошенных хостов — сбой на стороне этого компьютера, а не хостов.</translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>alive</source>
        <translation>работает</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>не работает</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>заблокирован</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>не проверен</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Writing names in Latin letters</source>
        <translation>Запись имён латинскими буквами</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Латинские имена</translation>
    </message>
    <message>
        <source>Looking for header entries</source>
        <translation>Поиск записей-заголовков</translation>
    </message>
    <message>
        <source>No header entries found</source>
        <translation>Записи-заголовки не найдены</translation>
    </message>
    <message>
        <source>Header entries found : %1</source>
        <translation>Найдено записей-заголовков : %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Sorting by name</source>
        <translation>Сортировка по имени</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Сортировка Я-А</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Сортировка А-Я</translation>
    </message>
    <message>
        <source>Looking for duplicates</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <source>No duplicate services found</source>
        <translation>Дубликаты сервисов не найдены</translation>
    </message>
    <message>
        <source>Duplicate services found : %1</source>
        <translation>Найдено дубликатов сервисов : %1</translation>
    </message>
    <message>
        <source>Delete the %1 duplicate services ?</source>
        <translation>Удалить дубликаты сервисов (%1)?</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Удалить дубликаты</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>Not enough memory to write it.</source>
        <translation>Недостаточно памяти для записи.</translation>
    </message>
</context>
<context>
    <name>ListDownload</name>
    <message>
        <source> Loading list from remote server .....</source>
        <translation> Загрузка списка с удалённого сервера .....</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list; it was not loaded.</source>
        <translation>Список на ресивере слишком велик для списка сервисов; он не загружен.</translation>
    </message>
    <message>
        <source>The list received from the receiver was incomplete; it was not loaded and the earlier copy was kept.</source>
        <translation>Список, полученный с ресивера, неполон; он не загружен, прежняя копия сохранена.</translation>
    </message>
    <message>
        <source>FTP Error !</source>
        <translation>Ошибка FTP!</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Quobe Velta format</source>
        <translation>Формат Quobe Velta</translation>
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
        <translation>Формат M3u</translation>
    </message>
    <message>
        <source>Quobe TM210 format</source>
        <translation>Формат Quobe TM210</translation>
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
        <translation>Текстовый формат</translation>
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
        <translation>Плейлист M3U</translation>
    </message>
    <message>
        <source>M3U playlist|*.m3u;*.m3u8</source>
        <translation>Плейлист M3U|*.m3u;*.m3u8</translation>
    </message>
    <message>
        <source>Text list</source>
        <translation>Текстовый список</translation>
    </message>
    <message>
        <source>Text list|*.txt</source>
        <translation>Текстовый список|*.txt</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
</context>
<context>
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
</context>
<context>
    <name>ListRead</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Файл больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, more than any list of its format holds.</source>
        <translation>Файл больше %1 байт — больше, чем вмещает любой список этого формата.</translation>
    </message>
    <message>
        <source>The list would take more than %1 MiB of memory.</source>
        <translation>Список занял бы больше %1 МиБ памяти.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte at line %1: what follows it was not read.</source>
        <translation>Файл содержит байт NUL в строке %1: всё, что дальше, не прочитано.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>ListSend</name>
    <message>
        <source>There are no services to send.</source>
        <translation>Нет сервисов для отправки.</translation>
    </message>
    <message>
        <source>Send %1 to the receiver at %2 ?</source>
        <translation>Отправить %1 на ресивер %2?</translation>
    </message>
    <message>
        <source> Sending list to remote server .....</source>
        <translation> Отправка списка на удалённый сервер .....</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
Its earlier list is kept in %2</source>
        <translation>%1 отправлен на ресивер.
Его прежний список сохранён в %2</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
It held no list before: there was nothing to back up.</source>
        <translation>%1 отправлен на ресивер.
Раньше на нём не было списка: сохранять было нечего.</translation>
    </message>
    <message>
        <source>The receiver did not tell the size of the file it stored: its list was left as it was.</source>
        <translation>Ресивер не сообщил размер сохранённого файла: его список оставлен без изменений.</translation>
    </message>
    <message>
        <source>The receiver stored %1 bytes of the %2 sent: its list was left as it was.</source>
        <translation>Ресивер сохранил %1 байт из %2 отправленных: его список оставлен без изменений.</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list: it could not be backed up, and nothing was sent.</source>
        <translation>Список на ресивере слишком велик для списка сервисов: его не удалось сохранить, и ничего не было отправлено.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be backed up in %1: nothing was sent.</source>
        <translation>Не удалось сохранить список ресивера в %1: ничего не отправлено.</translation>
    </message>
    <message>
        <source>The receiver did not answer within %1: the sending was stopped.</source>
        <translation>Ресивер не ответил в течение %1: отправка остановлена.</translation>
    </message>
</context>
<context>
    <name>ListStatus</name>
    <message>
        <source>%1 services, %2 selected</source>
        <translation>Сервисов: %1, выбрано: %2</translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>, не сохранено</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
</context>
<context>
    <name>M3uFile</name>
    <message>
        <source>an empty stream URL</source>
        <translation>пустой URL потока</translation>
    </message>
    <message>
        <source>a double quote in the picon URL</source>
        <translation>двойная кавычка в URL пикона</translation>
    </message>
    <message>
        <source>attributes that would hide the name or the picon</source>
        <translation>атрибуты, которые скрыли бы имя или пикон</translation>
    </message>
    <message>
        <source>The M3u file holds no line at all: import abandoned</source>
        <translation>Файл M3u не содержит ни одной строки: импорт прерван</translation>
    </message>
    <message>
        <source>The M3u file ends with an #EXTINF line without the URL line that must follow it: import abandoned, the services read before it are kept</source>
        <translation>Файл M3u заканчивается строкой #EXTINF без обязательной строки URL после неё: импорт прерван, прочитанные ранее сервисы сохранены</translation>
    </message>
    <message>
        <source>This is not a valid M3u file </source>
        <translation>Это недопустимый файл M3u </translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>плейлист</translation>
    </message>
</context>
<context>
    <name>PlayCommand</name>
    <message>
        <source>VLC is not installed: preview not avaiable </source>
        <translation>VLC не установлен: предпросмотр недоступен </translation>
    </message>
</context>
<context>
    <name>ProbeVerdict</name>
    <message>
        <source>no data in time</source>
        <translation>нет данных вовремя</translation>
    </message>
    <message>
        <source>empty body</source>
        <translation>пустое тело ответа</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>не изображение</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>имя не найдено</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>в соединении отказано</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>слишком много перенаправлений</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>пустой ответ</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>некорректный URL</translation>
    </message>
    <message>
        <source>redirected to a URL that is not checked</source>
        <translation>перенаправлено на URL, который не проверяется</translation>
    </message>
    <message>
        <source>not an HTTP answer</source>
        <translation>не ответ HTTP</translation>
    </message>
    <message>
        <source>header too large</source>
        <translation>слишком большой заголовок</translation>
    </message>
    <message>
        <source>no scheme</source>
        <translation>нет схемы</translation>
    </message>
    <message>
        <source>redirect into the local network</source>
        <translation>перенаправление в локальную сеть</translation>
    </message>
    <message>
        <source>host does not answer</source>
        <translation>хост не отвечает</translation>
    </message>
    <message>
        <source>host too slow</source>
        <translation>хост слишком медленный</translation>
    </message>
    <message>
        <source>not reached in time</source>
        <translation>не достигнут вовремя</translation>
    </message>
    <message>
        <source>local resource limit</source>
        <translation>локальный предел ресурсов</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>сеть недоступна</translation>
    </message>
    <message>
        <source>name lookup failed here</source>
        <translation>здесь не удалось разрешить имя</translation>
    </message>
</context>
<context>
    <name>ReadNotes</name>
    <message>
        <source>1 line belongs to no service and was passed over:</source>
        <translation>1 строка не относится ни к одному сервису и пропущена:</translation>
    </message>
    <message>
        <source>%1 lines belong to no service and were passed over</source>
        <translation>Строк, не относящихся ни к одному сервису и пропущенных: %1</translation>
    </message>
    <message>
        <source>; the first three:</source>
        <translation>; первые три:</translation>
    </message>
</context>
<context>
    <name>ReceiverTransfer</name>
    <message>
        <source>Error #%1</source>
        <translation>Ошибка №%1</translation>
    </message>
</context>
<context>
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>«%1» (%2, в контекстном меню списка) записывает выбранные имена латинскими буквами.</translation>
    </message>
</context>
<context>
    <name>SaveLosses</name>
    <message>
        <source>characters of the name that the file cannot store</source>
        <translation>символы имени, которые файл не может хранить</translation>
    </message>
    <message>
        <source>the name cut to %1 characters</source>
        <translation>имя обрезано до %1 символов</translation>
    </message>
    <message>
        <source>the stream URL cut to %1 characters</source>
        <translation>URL потока обрезан до %1 символов</translation>
    </message>
    <message>
        <source>the picon URL cut to %1 characters</source>
        <translation>URL пикона обрезан до %1 символов</translation>
    </message>
    <message>
        <source>not saved: the file holds %1 services at most</source>
        <translation>не сохранено: файл вмещает не более %1 сервисов</translation>
    </message>
    <message>
        <source>The file could not hold %1 service(s) as they are:</source>
        <translation>Файл не смог сохранить сервисы (%1) в неизменном виде:</translation>
    </message>
</context>
<context>
    <name>ServiceList</name>
    <message>
        <source>Group: %1</source>
        <translation>Группа: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>Пикон</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>18+</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>ShownCount</name>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n сервис</numerusform>
            <numerusform>%n сервиса</numerusform>
            <numerusform>%n сервисов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n ссылка</numerusform>
            <numerusform>%n ссылки</numerusform>
            <numerusform>%n ссылок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>No File Open</source>
        <translation>Файл не открыт</translation>
    </message>
    <message>
        <source> [Admin mode]</source>
        <translation> [Режим администратора]</translation>
    </message>
    <message>
        <source>The settings store %1 can not be read</source>
        <translation>Не удаётся прочитать хранилище настроек %1</translation>
    </message>
</context>
<context>
    <name>TForm_VLC</name>
    <message>
        <source> (10 sec Preview)</source>
        <translation> (предпросмотр 10 с)</translation>
    </message>
    <message>
        <source>Error occours : please retry</source>
        <translation>Произошла ошибка: повторите попытку</translation>
    </message>
    <message>
        <source>Press any key, to leave full screen mode</source>
        <translation>Нажмите любую клавишу, чтобы выйти из полноэкранного режима</translation>
    </message>
</context>
<context>
    <name>TForm_option</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Passive    </source>
        <translation>Пассив.    </translation>
    </message>
    <message>
        <source>Kept only until Kivora closes</source>
        <translation>Только до закрытия Kivora</translation>
    </message>
    <message>
        <source>No credential store is available: the password is kept only until Kivora closes.</source>
        <translation>Хранилище учётных данных недоступно: пароль хранится только до закрытия Kivora.</translation>
    </message>
    <message>
        <source>Kivora - Options</source>
        <translation>Kivora - Параметры</translation>
    </message>
    <message>
        <source>The settings store %1 can not be written</source>
        <translation>Не удаётся записать хранилище настроек %1</translation>
    </message>
    <message>
        <source>(not open)</source>
        <translation>(не открыто)</translation>
    </message>
    <message>
        <source>The password can not be remembered: no credential store is available. Kivora keeps it until it closes.</source>
        <translation>Пароль нельзя запомнить: хранилище учётных данных недоступно. Kivora хранит его до закрытия.</translation>
    </message>
</context>
<context>
    <name>TxtFile</name>
    <message>
        <source>a &quot;#&quot; in the stream URL</source>
        <translation>«#» в URL потока</translation>
    </message>
    <message>
        <source>a U+FEFF at the start of the stream URL, read back as a byte-order mark</source>
        <translation>U+FEFF в начале URL потока, который при чтении примут за метку порядка байтов</translation>
    </message>
    <message>
        <source>text list</source>
        <translation>текстовый список</translation>
    </message>
</context>
<context>
    <name>UrlCommands</name>
    <message>
        <source>Open URL</source>
        <translation>Открыть URL</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>Синхронизировать URL</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>http or https URL of the list:</source>
        <translation>URL списка (http или https):</translation>
    </message>
    <message>
        <source>Type the password in place of &quot;…&quot;: no credential store kept it.</source>
        <translation>Введите пароль вместо «…»: хранилище учётных данных его не сохранило.</translation>
    </message>
</context>
<context>
    <name>VeltaFile</name>
    <message>
        <source>This is not a valid file </source>
        <translation>Это недопустимый файл </translation>
    </message>
    <message>
        <source>The %1 complete services were read.</source>
        <translation>Прочитаны полные сервисы: %1.</translation>
    </message>
    <message>
        <source>The 1 complete service was read.</source>
        <translation>Прочитан 1 полный сервис.</translation>
    </message>
    <message>
        <source>No service was read.</source>
        <translation>Не прочитано ни одного сервиса.</translation>
    </message>
    <message>
        <source>The file is truncated: it announces %1 but holds only %2. %3</source>
        <translation>Файл обрезан: в нём заявлено %1, но содержится только %2. %3</translation>
    </message>
    <message>
        <source>Some services where not saved (Max %1)</source>
        <translation>Некоторые сервисы не сохранены (максимум %1)</translation>
    </message>
    <message>
        <source>You must put the saved file on a USB device<byte value="xd"/>
The USB device must be inserted during normal process</source>
        <translation>Сохранённый файл нужно записать на USB-накопитель<byte value="xd"/>
USB-накопитель нужно вставить во время обычной работы</translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
</TS>
