<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutText</name>
    <message>
        <source>Kivora %1. Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), without any warranty; see the LICENSE file.
Uses Qt %2, libcurl %3 and QtKeychain; the preview loads libvlc 3 when it first plays.</source>
        <translation>Kivora %1. Software libre bajo la Licencia Pública General de GNU, versión 3 o cualquier versión posterior (GPL-3.0-or-later), sin ninguna garantía; véase el archivo LICENSE.
Usa Qt %2, libcurl %3 y QtKeychain; la vista previa carga libvlc 3 la primera vez que reproduce.</translation>
    </message>
</context>
<context>
    <name>ActionTable</name>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Replaces the list with a .uiptv, .m3u, .cfg or .txt file</source>
        <translation>Sustituye la lista por un archivo .uiptv, .m3u, .cfg o .txt</translation>
    </message>
    <message>
        <source>Syncronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Merges a file into the list: services of the same name are updated, the others added</source>
        <translation>Combina un archivo con la lista: los servicios con el mismo nombre se actualizan y los demás se añaden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Fetches the receiver&apos;s list over FTP and opens it</source>
        <translation>Obtiene la lista del receptor por FTP y la abre</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Saves the list for the Velta (.uiptv), TM210 or TM260 (.cfg) receiver</source>
        <translation>Guarda la lista para el receptor Velta (.uiptv), TM210 o TM260 (.cfg)</translation>
    </message>
    <message>
        <source>Add service</source>
        <translation>Añadir servicio</translation>
    </message>
    <message>
        <source>Adds a service after the selected one</source>
        <translation>Añade un servicio después del seleccionado</translation>
    </message>
    <message>
        <source>Edit service</source>
        <translation>Editar servicio</translation>
    </message>
    <message>
        <source>Edits the selected service; a double-click on a row does the same</source>
        <translation>Edita el servicio seleccionado; un doble clic en una fila hace lo mismo</translation>
    </message>
    <message>
        <source>Delete service</source>
        <translation>Eliminar servicio</translation>
    </message>
    <message>
        <source>Deletes the selected services</source>
        <translation>Elimina los servicios seleccionados</translation>
    </message>
    <message>
        <source>Move Row Up</source>
        <translation>Subir fila</translation>
    </message>
    <message>
        <source>Moves the selected services up one row</source>
        <translation>Sube los servicios seleccionados una fila</translation>
    </message>
    <message>
        <source>Move Row Down</source>
        <translation>Bajar fila</translation>
    </message>
    <message>
        <source>Moves the selected services down one row</source>
        <translation>Baja los servicios seleccionados una fila</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Capitalizar</translation>
    </message>
    <message>
        <source>Begins each word of the selected names with a capital</source>
        <translation>Empieza cada palabra de los nombres seleccionados con mayúscula</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Puts the selected names in capitals</source>
        <translation>Pone los nombres seleccionados en mayúsculas</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Puts the selected names in small letters</source>
        <translation>Pone los nombres seleccionados en minúsculas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Selects the first service whose name begins with a text</source>
        <translation>Selecciona el primer servicio cuyo nombre empieza por un texto</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Plays the selected service&apos;s stream, with its picon</source>
        <translation>Reproduce el flujo del servicio seleccionado, con su picon</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Sets the receiver&apos;s FTP connection</source>
        <translation>Configura la conexión FTP del receptor</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shows the splash screen; with Shift held, turns on admin mode</source>
        <translation>Muestra la pantalla de bienvenida; con Mayús pulsada, activa el modo administrador</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Closes Kivora</source>
        <translation>Cierra Kivora</translation>
    </message>
    <message>
        <source>Check streams</source>
        <translation>Comprobar flujos</translation>
    </message>
    <message>
        <source>Probes every stream and picon URL of the list (also on the grid&apos;s right-click menu)</source>
        <translation>Prueba cada URL de flujo y de picon de la lista (también en el menú contextual de la tabla)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Takes back the last change of the list</source>
        <translation>Deshace el último cambio de la lista</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Vuelve a hacer el cambio deshecho</translation>
    </message>
    <message>
        <source>Sort by name A-Z</source>
        <translation>Ordenar por nombre A-Z</translation>
    </message>
    <message>
        <source>Sorts the list by name, A to Z (numbers as numbers)</source>
        <translation>Ordena la lista por nombre, de la A a la Z (los números como números)</translation>
    </message>
    <message>
        <source>Sort by name Z-A</source>
        <translation>Ordenar por nombre Z-A</translation>
    </message>
    <message>
        <source>Sorts the list by name, Z to A</source>
        <translation>Ordena la lista por nombre, de la Z a la A</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Selects the services whose name or stream URL an earlier service has</source>
        <translation>Selecciona los servicios cuyo nombre o URL de flujo ya tiene un servicio anterior</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>Deletes those services, keeping the first of each group</source>
        <translation>Elimina esos servicios y conserva el primero de cada grupo</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Nombres latinos</translation>
    </message>
    <message>
        <source>Writes the selected names in Latin letters, which every receiver shows</source>
        <translation>Escribe los nombres seleccionados en letras latinas, que todo receptor muestra</translation>
    </message>
    <message>
        <source>Find header entries</source>
        <translation>Buscar entradas de encabezado</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Shows only the services whose name, stream URL or group contains a text; Esc ends it</source>
        <translation>Muestra solo los servicios cuyo nombre, URL de flujo o grupo contiene un texto; Esc lo termina</translation>
    </message>
    <message>
        <source>Send to receiver</source>
        <translation>Enviar al receptor</translation>
    </message>
    <message>
        <source>Puts the list on the receiver over FTP as its QB.uiptv, backing up the list it held</source>
        <translation>Coloca la lista en el receptor por FTP como su QB.uiptv, respaldando la lista que tenía</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Shows this window</source>
        <translation>Muestra esta ventana</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Puts the focus on the toolbar: Tab moves along it, Space presses a button</source>
        <translation>Pone el foco en la barra de herramientas: Tab se mueve por ella, Espacio pulsa un botón</translation>
    </message>
    <message>
        <source>Selects the services named by a word in a decoration, such as #### SPORTS ####; Delete removes them</source>
        <translation>Selecciona los servicios cuyo nombre es una palabra dentro de una decoración, como #### SPORTS ####; Supr los elimina</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Opens one of the last ten files opened or synced</source>
        <translation>Abre uno de los diez últimos archivos abiertos o sincronizados</translation>
    </message>
    <message>
        <source>Groups pane</source>
        <translation>Panel de grupos</translation>
    </message>
    <message>
        <source>Shows or hides the Groups pane: counts, ticks and a click to show one group (also on the grid header&apos;s menu)</source>
        <translation>Muestra u oculta el panel de grupos: recuentos, marcas y un clic para mostrar un grupo (también en el menú de la cabecera de la tabla)</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Asignar grupo</translation>
    </message>
    <message>
        <source>Puts the selected services in a group, new or existing (the box completes the names)</source>
        <translation>Pone los servicios seleccionados en un grupo, nuevo o existente (el cuadro completa los nombres)</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Ordenar por grupo</translation>
    </message>
    <message>
        <source>Sorts the list by group, then by name; the services without a group last</source>
        <translation>Ordena la lista por grupo y luego por nombre; los servicios sin grupo al final</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>Conservar los grupos marcados</translation>
    </message>
    <message>
        <source>Deletes the services of the groups not ticked in the Groups pane</source>
        <translation>Elimina los servicios de los grupos no marcados en el panel de grupos</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Renames the group chosen in the Groups pane (F2 there); a name that exists merges the two</source>
        <translation>Renombra el grupo elegido en el panel de grupos (F2 allí); un nombre que ya existe une los dos</translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation>Subir grupo</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services before the group above it (dragging in the pane does too)</source>
        <translation>Mueve los servicios del grupo elegido antes del grupo de encima (arrastrar en el panel también)</translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation>Bajar grupo</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services after the group below it</source>
        <translation>Mueve los servicios del grupo elegido después del grupo de debajo</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message>
        <source>Replaces the list with one read from an http or https URL, such as a provider&apos;s playlist link</source>
        <translation>Sustituye la lista por una leída de una URL http o https, como el enlace a la lista de reproducción de un proveedor</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>Sincronizar URL</translation>
    </message>
    <message>
        <source>Merges a list read from an http or https URL into the list, as Syncronize merges a file</source>
        <translation>Combina con la lista una lista leída de una URL http o https, como Sincronizar combina un archivo</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is not a regular file: only a file is replaced.</source>
        <translation>No es un archivo normal: solo se sustituye un archivo.</translation>
    </message>
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <source>Service(s)  saved: %1</source>
        <translation>Servicio(s) guardado(s): %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Service(s) not saved: %1</source>
        <translation><byte value="xd"/>
Servicio(s) no guardado(s): %1</translation>
    </message>
    <message>
        <source>.cfg file</source>
        <translation>archivo .cfg</translation>
    </message>
    <message>
        <source>The encoding of this file cannot hold some characters of %1 service(s): they were written as &quot;?&quot;.</source>
        <translation>La codificación de este archivo no puede contener algunos caracteres de %1 servicio(s): se escribieron como «?».</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check streams</source>
        <translation>Comprobar flujos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>Comprobados %1 de %2</translation>
    </message>
    <message>
        <source>Delete dead streams</source>
        <translation>Eliminar flujos muertos</translation>
    </message>
    <message>
        <source>Streams checked : %1<byte value="xd"/>
Alive     : %2<byte value="xd"/>
Dead      : %3<byte value="xd"/>
Blocked   : %4<byte value="xd"/>
Unchecked : %5</source>
        <translation>Flujos comprobados : %1<byte value="xd"/>
Activos     : %2<byte value="xd"/>
Muertos     : %3<byte value="xd"/>
Bloqueados  : %4<byte value="xd"/>
Sin comprobar : %5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Delete the %1 whose stream is dead ?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
¿Eliminar los %1 cuyo flujo está muerto?</translation>
    </message>
</context>
<context>
    <name>CheckDelegate</name>
    <message>
        <source>Stream</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>Picon</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Any service to edit</source>
        <translation>Ningún servicio que editar</translation>
    </message>
    <message>
        <source>Any services to delete</source>
        <translation>Ningún servicio que eliminar</translation>
    </message>
    <message>
        <source>Are you sure to delete selected IPTV service ? </source>
        <translation>¿Seguro que desea eliminar el servicio IPTV seleccionado? </translation>
    </message>
    <message>
        <source>Are you sure to delete the %1 selected IPTV services ? </source>
        <translation>¿Seguro que desea eliminar los %1 servicios IPTV seleccionados? </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Capitalizar</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Service name </source>
        <translation>Nombre del servicio </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Service not found</source>
        <translation>Servicio no encontrado</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>IPTV Service</source>
        <translation>Servicio IPTV</translation>
    </message>
    <message>
        <source>IPTV service name</source>
        <translation>Nombre del servicio IPTV</translation>
    </message>
    <message>
        <source>IPTV service URL</source>
        <translation>URL del servicio IPTV</translation>
    </message>
    <message>
        <source>IPTV picon URL</source>
        <translation>URL del picon IPTV</translation>
    </message>
    <message>
        <source>IPTV adult flag</source>
        <translation>Indicador de adultos IPTV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IPTV Service %1</source>
        <translation>Servicio IPTV %1</translation>
    </message>
    <message>
        <source>Error in field #%1#</source>
        <translation>Error en el campo #%1#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>All changes will be loose, proceed anyway ? </source>
        <translation>Se perderán todos los cambios, ¿continuar de todos modos? </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Only %2 files can be opened.</source>
        <translation>No se puede abrir el archivo «%1». Solo se pueden abrir archivos %2.</translation>
    </message>
    <message>
        <source>Any services to save</source>
        <translation>Ningún servicio que guardar</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
</context>
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>Esperando para abrir %1</translation>
    </message>
    <message>
        <source>KIVORA is already running</source>
        <translation>KIVORA ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Reading &quot;%1&quot;</source>
        <translation>Leyendo «%1»</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;</source>
        <translation>Guardando «%1»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 de %3</translation>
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
Cancelando…</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Name or stream URL</source>
        <translation>Nombre o URL de flujo</translation>
    </message>
</context>
<context>
    <name>FtpRequest</name>
    <message>
        <source>The FTP host is empty: enter the receiver&apos;s address in Options.</source>
        <translation>El host FTP está vacío: introduzca la dirección del receptor en Opciones.</translation>
    </message>
    <message>
        <source>The FTP host &quot;%1&quot; is not a host name or an address: correct it in Options.</source>
        <translation>El host FTP «%1» no es un nombre de host ni una dirección: corríjalo en Opciones.</translation>
    </message>
    <message>
        <source>The FTP port &quot;%1&quot; is not a whole number from 1 to 65535: correct it in Options.</source>
        <translation>El puerto FTP «%1» no es un número entero de 1 a 65535: corríjalo en Opciones.</translation>
    </message>
    <message>
        <source>The FTP user name or password holds a line break or another control character: correct it in Options.</source>
        <translation>El usuario o la contraseña FTP contiene un salto de línea u otro carácter de control: corríjalo en Opciones.</translation>
    </message>
</context>
<context>
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>Tick the groups to keep in the Groups pane (Ctrl+G)</source>
        <translation>Marque los grupos que desea conservar en el panel de grupos (Ctrl+G)</translation>
    </message>
    <message>
        <source>Finding the services of the other groups</source>
        <translation>Buscando los servicios de los demás grupos</translation>
    </message>
    <message>
        <source>Every service is in a ticked group</source>
        <translation>Todos los servicios están en un grupo marcado</translation>
    </message>
    <message>
        <source>Delete the %1 services outside the ticked groups ?</source>
        <translation>¿Eliminar los %1 servicios fuera de los grupos marcados?</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>Conservar los grupos marcados</translation>
    </message>
    <message>
        <source>Renaming the group</source>
        <translation>Renombrando el grupo</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Moving the group</source>
        <translation>Moviendo el grupo</translation>
    </message>
    <message>
        <source>Move group</source>
        <translation>Mover grupo</translation>
    </message>
    <message>
        <source>Finding the groups</source>
        <translation>Buscando los grupos</translation>
    </message>
    <message>
        <source>Group of the %1 selected services </source>
        <translation>Grupo de los %1 servicios seleccionados </translation>
    </message>
    <message>
        <source>Setting the group</source>
        <translation>Asignando el grupo</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Asignar grupo</translation>
    </message>
    <message>
        <source>Sorting by group</source>
        <translation>Ordenando por grupo</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Ordenar por grupo</translation>
    </message>
</context>
<context>
    <name>GroupRewrite</name>
    <message>
        <source>A group name can not hold a double quote</source>
        <translation>Un nombre de grupo no puede contener comillas dobles</translation>
    </message>
    <message>
        <source>A group name can not hold a line break or a tab</source>
        <translation>Un nombre de grupo no puede contener saltos de línea ni tabulaciones</translation>
    </message>
</context>
<context>
    <name>GroupsModel</name>
    <message>
        <source>(no group)</source>
        <translation>(sin grupo)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
</context>
<context>
    <name>GroupsPane</name>
    <message>
        <source>fits the %1</source>
        <translation>cabe en el %1</translation>
    </message>
    <message>
        <source>%1 over the %2</source>
        <translation>%1 por encima del %2</translation>
    </message>
    <message>
        <source>Search groups</source>
        <translation>Buscar grupos</translation>
    </message>
    <message>
        <source>%1 ticked: %2, %3</source>
        <translation>%1 marcados: %2, %3</translation>
    </message>
</context>
<context>
    <name>ImportFrame</name>
    <message>
        <source>Service added   : %1<byte value="xd"/>
Service updated : %2</source>
        <translation>Servicios añadidos     : %1<byte value="xd"/>
Servicios actualizados : %2</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Kivora - Keys and buttons</source>
        <translation>Kivora - Teclas y botones</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>A file dropped on the window is opened as Open does. Shift- and Ctrl-click select several rows; dragging selected rows moves them.</source>
        <translation>Un archivo soltado en la ventana se abre como lo hace Abrir. Mayús-clic y Ctrl-clic seleccionan varias filas; arrastrar las filas seleccionadas las mueve.</translation>
    </message>
</context>
<context>
    <name>LineExport</name>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>stream URL</source>
        <translation>URL de flujo</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%1 en el campo «%2»</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>un carácter NUL</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>un sustituto aislado</translation>
    </message>
    <message>
        <source>a blank or control character at an end of the %1</source>
        <translation>un espacio o carácter de control en un extremo del campo «%1»</translation>
    </message>
    <message>
        <source><byte value="xd"/>
No. %1: &quot;%2&quot;</source>
        <translation><byte value="xd"/>
N.º %1: «%2»</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more</source>
        <translation><byte value="xd"/>
... y %1 más</translation>
    </message>
    <message>
        <source>%1 service(s) not saved: a %2 cannot give them back as they are.</source>
        <translation>%1 servicio(s) no guardado(s): un %2 no puede devolverlos tal como son.</translation>
    </message>
    <message>
        <source>attributes</source>
        <translation>atributos</translation>
    </message>
    <message>
        <source>picon URL</source>
        <translation>URL del picon</translation>
    </message>
</context>
<context>
    <name>LineImport</name>
    <message>
        <source>Error in format: import stopped</source>
        <translation>Error de formato: importación detenida</translation>
    </message>
</context>
<context>
    <name>LineStream</name>
    <message>
        <source>No temporary file for checking the encoding: %1</source>
        <translation>No hay archivo temporal para comprobar la codificación: %1</translation>
    </message>
    <message>
        <source>Cannot keep the text read ahead: %1</source>
        <translation>No se puede conservar el texto leído por adelantado: %1</translation>
    </message>
    <message>
        <source>Cannot read back the text read ahead: %1</source>
        <translation>No se puede volver a leer el texto leído por adelantado: %1</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>The check stopped early: %1 for %2 of the %3 hosts tried, a fault on this machine&apos;s side, not the hosts&apos;.</source>
        <translation>La comprobación se detuvo antes de tiempo: %1 en %2 de los %3 hosts probados, un fallo del lado de esta máquina, no de los hosts.</translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>alive</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>muerto</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>sin comprobar</translation>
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
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Sorting by name</source>
        <translation>Ordenando por nombre</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Orden Z-A</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Orden A-Z</translation>
    </message>
    <message>
        <source>Looking for duplicates</source>
        <translation>Buscando duplicados</translation>
    </message>
    <message>
        <source>No duplicate services found</source>
        <translation>No se encontraron servicios duplicados</translation>
    </message>
    <message>
        <source>Duplicate services found : %1</source>
        <translation>Servicios duplicados encontrados : %1</translation>
    </message>
    <message>
        <source>Delete the %1 duplicate services ?</source>
        <translation>¿Eliminar los %1 servicios duplicados?</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>Not enough memory to write it.</source>
        <translation>No hay memoria suficiente para escribirlo.</translation>
    </message>
</context>
<context>
    <name>ListDownload</name>
    <message>
        <source> Loading list from remote server .....</source>
        <translation> Cargando la lista desde el servidor remoto .....</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list; it was not loaded.</source>
        <translation>La lista del receptor es demasiado grande para ser una lista de servicios; no se cargó.</translation>
    </message>
    <message>
        <source>The list received from the receiver was incomplete; it was not loaded and the earlier copy was kept.</source>
        <translation>La lista recibida del receptor estaba incompleta; no se cargó y se conservó la copia anterior.</translation>
    </message>
    <message>
        <source>FTP Error !</source>
        <translation>¡Error de FTP!</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Quobe Velta format</source>
        <translation>Formato Quobe Velta</translation>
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
        <translation>Formato M3u</translation>
    </message>
    <message>
        <source>Quobe TM210 format</source>
        <translation>Formato Quobe TM210</translation>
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
        <translation>Formato de texto</translation>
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
        <translation>Lista de reproducción M3U</translation>
    </message>
    <message>
        <source>M3U playlist|*.m3u;*.m3u8</source>
        <translation>Lista de reproducción M3U|*.m3u;*.m3u8</translation>
    </message>
    <message>
        <source>Text list</source>
        <translation>Lista de texto</translation>
    </message>
    <message>
        <source>Text list|*.txt</source>
        <translation>Lista de texto|*.txt</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
</context>
<context>
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
</context>
<context>
    <name>ListRead</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>El archivo ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, more than any list of its format holds.</source>
        <translation>El archivo ocupa más de %1 bytes, más de lo que contiene cualquier lista de su formato.</translation>
    </message>
    <message>
        <source>The list would take more than %1 MiB of memory.</source>
        <translation>La lista ocuparía más de %1 MiB de memoria.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte at line %1: what follows it was not read.</source>
        <translation>El archivo contiene un byte NUL en la línea %1: lo que sigue no se leyó.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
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
    <name>ListStatus</name>
    <message>
        <source>%1 services, %2 selected</source>
        <translation>%1 servicios, %2 seleccionados</translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>, sin guardar</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>M3uFile</name>
    <message>
        <source>an empty stream URL</source>
        <translation>una URL de flujo vacía</translation>
    </message>
    <message>
        <source>a double quote in the picon URL</source>
        <translation>unas comillas dobles en la URL del picon</translation>
    </message>
    <message>
        <source>attributes that would hide the name or the picon</source>
        <translation>atributos que ocultarían el nombre o el picon</translation>
    </message>
    <message>
        <source>The M3u file holds no line at all: import abandoned</source>
        <translation>El archivo M3u no contiene ninguna línea: importación abandonada</translation>
    </message>
    <message>
        <source>The M3u file ends with an #EXTINF line without the URL line that must follow it: import abandoned, the services read before it are kept</source>
        <translation>El archivo M3u termina con una línea #EXTINF sin la línea de URL que debe seguirla: importación abandonada, se conservan los servicios leídos antes</translation>
    </message>
    <message>
        <source>This is not a valid M3u file </source>
        <translation>No es un archivo M3u válido </translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>lista de reproducción</translation>
    </message>
</context>
<context>
    <name>PlayCommand</name>
    <message>
        <source>VLC is not installed: preview not avaiable </source>
        <translation>VLC no está instalado: vista previa no disponible </translation>
    </message>
</context>
<context>
    <name>ProbeVerdict</name>
    <message>
        <source>no data in time</source>
        <translation>sin datos a tiempo</translation>
    </message>
    <message>
        <source>empty body</source>
        <translation>cuerpo vacío</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>nombre no encontrado</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>demasiadas redirecciones</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>respuesta vacía</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>URL mal formada</translation>
    </message>
    <message>
        <source>redirected to a URL that is not checked</source>
        <translation>redirigido a una URL que no se comprueba</translation>
    </message>
    <message>
        <source>not an HTTP answer</source>
        <translation>no es una respuesta HTTP</translation>
    </message>
    <message>
        <source>header too large</source>
        <translation>cabecera demasiado grande</translation>
    </message>
    <message>
        <source>no scheme</source>
        <translation>sin esquema</translation>
    </message>
    <message>
        <source>redirect into the local network</source>
        <translation>redirección a la red local</translation>
    </message>
    <message>
        <source>host does not answer</source>
        <translation>el host no responde</translation>
    </message>
    <message>
        <source>host too slow</source>
        <translation>host demasiado lento</translation>
    </message>
    <message>
        <source>not reached in time</source>
        <translation>no alcanzado a tiempo</translation>
    </message>
    <message>
        <source>local resource limit</source>
        <translation>límite de recursos local</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>red inaccesible</translation>
    </message>
    <message>
        <source>name lookup failed here</source>
        <translation>la resolución del nombre falló aquí</translation>
    </message>
</context>
<context>
    <name>ReadNotes</name>
    <message>
        <source>1 line belongs to no service and was passed over:</source>
        <translation>1 línea no pertenece a ningún servicio y se omitió:</translation>
    </message>
    <message>
        <source>%1 lines belong to no service and were passed over</source>
        <translation>%1 líneas no pertenecen a ningún servicio y se omitieron</translation>
    </message>
    <message>
        <source>; the first three:</source>
        <translation>; las tres primeras:</translation>
    </message>
</context>
<context>
    <name>ReceiverTransfer</name>
    <message>
        <source>Error #%1</source>
        <translation>Error n.º %1</translation>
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
    <name>SaveLosses</name>
    <message>
        <source>characters of the name that the file cannot store</source>
        <translation>caracteres del nombre que el archivo no puede guardar</translation>
    </message>
    <message>
        <source>the name cut to %1 characters</source>
        <translation>el nombre recortado a %1 caracteres</translation>
    </message>
    <message>
        <source>the stream URL cut to %1 characters</source>
        <translation>la URL de flujo recortada a %1 caracteres</translation>
    </message>
    <message>
        <source>the picon URL cut to %1 characters</source>
        <translation>la URL del picon recortada a %1 caracteres</translation>
    </message>
    <message>
        <source>not saved: the file holds %1 services at most</source>
        <translation>no guardado: el archivo contiene como máximo %1 servicios</translation>
    </message>
    <message>
        <source>The file could not hold %1 service(s) as they are:</source>
        <translation>El archivo no pudo contener %1 servicio(s) tal como son:</translation>
    </message>
</context>
<context>
    <name>ServiceList</name>
    <message>
        <source>Group: %1</source>
        <translation>Grupo: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>Picon</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>Adultos</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>ShownCount</name>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n servicio</numerusform>
            <numerusform>%n servicios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n enlace</numerusform>
            <numerusform>%n enlaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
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
<context>
    <name>TForm_VLC</name>
    <message>
        <source> (10 sec Preview)</source>
        <translation> (vista previa de 10 s)</translation>
    </message>
    <message>
        <source>Error occours : please retry</source>
        <translation>Se produjo un error: inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Press any key, to leave full screen mode</source>
        <translation>Pulse cualquier tecla para salir del modo de pantalla completa</translation>
    </message>
</context>
<context>
    <name>TForm_option</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Passive    </source>
        <translation>Pasivo    </translation>
    </message>
    <message>
        <source>Kept only until Kivora closes</source>
        <translation>Solo hasta cerrar Kivora</translation>
    </message>
    <message>
        <source>No credential store is available: the password is kept only until Kivora closes.</source>
        <translation>No hay ningún almacén de credenciales disponible: la contraseña se guarda solo hasta que se cierre Kivora.</translation>
    </message>
    <message>
        <source>Kivora - Options</source>
        <translation>Kivora - Opciones</translation>
    </message>
    <message>
        <source>The settings store %1 can not be written</source>
        <translation>No se puede escribir en el almacén de ajustes %1</translation>
    </message>
    <message>
        <source>(not open)</source>
        <translation>(no abierto)</translation>
    </message>
    <message>
        <source>The password can not be remembered: no credential store is available. Kivora keeps it until it closes.</source>
        <translation>No se puede recordar la contraseña: no hay ningún almacén de credenciales disponible. Kivora la guarda hasta que se cierre.</translation>
    </message>
</context>
<context>
    <name>TxtFile</name>
    <message>
        <source>a &quot;#&quot; in the stream URL</source>
        <translation>un «#» en la URL de flujo</translation>
    </message>
    <message>
        <source>a U+FEFF at the start of the stream URL, read back as a byte-order mark</source>
        <translation>un U+FEFF al principio de la URL de flujo, que se volvería a leer como marca de orden de bytes</translation>
    </message>
    <message>
        <source>text list</source>
        <translation>lista de texto</translation>
    </message>
</context>
<context>
    <name>UrlCommands</name>
    <message>
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>Sincronizar URL</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>http or https URL of the list:</source>
        <translation>URL http o https de la lista:</translation>
    </message>
    <message>
        <source>Type the password in place of &quot;…&quot;: no credential store kept it.</source>
        <translation>Escriba la contraseña en lugar de «…»: ningún almacén de credenciales la guardó.</translation>
    </message>
</context>
<context>
    <name>VeltaFile</name>
    <message>
        <source>This is not a valid file </source>
        <translation>No es un archivo válido </translation>
    </message>
    <message>
        <source>The %1 complete services were read.</source>
        <translation>Se leyeron los %1 servicios completos.</translation>
    </message>
    <message>
        <source>The 1 complete service was read.</source>
        <translation>Se leyó el único servicio completo.</translation>
    </message>
    <message>
        <source>No service was read.</source>
        <translation>No se leyó ningún servicio.</translation>
    </message>
    <message>
        <source>The file is truncated: it announces %1 but holds only %2. %3</source>
        <translation>El archivo está truncado: anuncia %1 pero solo contiene %2. %3</translation>
    </message>
    <message>
        <source>Some services where not saved (Max %1)</source>
        <translation>Algunos servicios no se guardaron (máx. %1)</translation>
    </message>
    <message>
        <source>You must put the saved file on a USB device<byte value="xd"/>
The USB device must be inserted during normal process</source>
        <translation>Debe poner el archivo guardado en un dispositivo USB<byte value="xd"/>
El dispositivo USB debe insertarse durante el funcionamiento normal</translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
</TS>
