<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>Ожидание открытия %1</translation>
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
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>«%1» (%2, в контекстном меню списка) записывает выбранные имена латинскими буквами.</translation>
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
</TS>
