<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>Esperando para abrir %1</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Writing names in Latin letters</source>
        <translation>Escribiendo los nombres en letras latinas</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Nombres latinos</translation>
    </message>
    <message>
        <source>Looking for header entries</source>
        <translation>Buscando entradas de encabezado</translation>
    </message>
    <message>
        <source>No header entries found</source>
        <translation>No se encontraron entradas de encabezado</translation>
    </message>
    <message>
        <source>Header entries found : %1</source>
        <translation>Entradas de encabezado encontradas : %1</translation>
    </message>
</context>
<context>
    <name>ListSend</name>
    <message>
        <source>There are no services to send.</source>
        <translation>No hay servicios que enviar.</translation>
    </message>
    <message>
        <source>Send %1 to the receiver at %2 ?</source>
        <translation>¿Enviar %1 al receptor en %2?</translation>
    </message>
    <message>
        <source> Sending list to remote server .....</source>
        <translation> Enviando la lista al servidor remoto .....</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
Its earlier list is kept in %2</source>
        <translation>%1 enviado al receptor.
Su lista anterior se guarda en %2</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
It held no list before: there was nothing to back up.</source>
        <translation>%1 enviado al receptor.
No tenía ninguna lista antes: no había nada que respaldar.</translation>
    </message>
    <message>
        <source>The receiver did not tell the size of the file it stored: its list was left as it was.</source>
        <translation>El receptor no indicó el tamaño del archivo que guardó: su lista quedó como estaba.</translation>
    </message>
    <message>
        <source>The receiver stored %1 bytes of the %2 sent: its list was left as it was.</source>
        <translation>El receptor guardó %1 bytes de los %2 enviados: su lista quedó como estaba.</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list: it could not be backed up, and nothing was sent.</source>
        <translation>La lista del receptor es demasiado grande para ser una lista de servicios: no se pudo respaldar y no se envió nada.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be backed up in %1: nothing was sent.</source>
        <translation>No se pudo respaldar la lista del receptor en %1: no se envió nada.</translation>
    </message>
    <message>
        <source>The receiver did not answer within %1: the sending was stopped.</source>
        <translation>El receptor no respondió en %1: se detuvo el envío.</translation>
    </message>
</context>
<context>
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>«%1» (%2, en el menú contextual de la lista) escribe los nombres seleccionados en letras latinas.</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>No File Open</source>
        <translation>Ningún archivo abierto</translation>
    </message>
    <message>
        <source> [Admin mode]</source>
        <translation> [Modo administrador]</translation>
    </message>
    <message>
        <source>The settings store %1 can not be read</source>
        <translation>No se puede leer el almacén de ajustes %1</translation>
    </message>
</context>
</TS>
