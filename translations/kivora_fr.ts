<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutText</name>
    <message>
        <source>Kivora %1. Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), without any warranty; see the LICENSE file.
Uses Qt %2, libcurl %3 and QtKeychain; the preview loads libvlc 3 when it first plays.</source>
        <translation>Kivora %1. Logiciel libre sous la licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later), sans aucune garantie ; voir le fichier LICENSE.
Utilise Qt %2, libcurl %3 et QtKeychain ; l&apos;aperçu charge libvlc 3 à la première lecture.</translation>
    </message>
</context>
<context>
    <name>ActionTable</name>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Replaces the list with a .uiptv, .m3u, .cfg or .txt file</source>
        <translation>Remplace la liste par un fichier .uiptv, .m3u, .cfg ou .txt</translation>
    </message>
    <message>
        <source>Syncronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Merges a file into the list: services of the same name are updated, the others added</source>
        <translation>Fusionne un fichier dans la liste : les services de même nom sont mis à jour, les autres ajoutés</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Fetches the receiver&apos;s list over FTP and opens it</source>
        <translation>Récupère la liste du récepteur par FTP et l&apos;ouvre</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Saves the list for the Velta (.uiptv), TM210 or TM260 (.cfg) receiver</source>
        <translation>Enregistre la liste pour le récepteur Velta (.uiptv), TM210 ou TM260 (.cfg)</translation>
    </message>
    <message>
        <source>Add service</source>
        <translation>Ajouter un service</translation>
    </message>
    <message>
        <source>Adds a service after the selected one</source>
        <translation>Ajoute un service après celui sélectionné</translation>
    </message>
    <message>
        <source>Edit service</source>
        <translation>Modifier le service</translation>
    </message>
    <message>
        <source>Edits the selected service; a double-click on a row does the same</source>
        <translation>Modifie le service sélectionné ; un double-clic sur une ligne fait de même</translation>
    </message>
    <message>
        <source>Delete service</source>
        <translation>Supprimer le service</translation>
    </message>
    <message>
        <source>Deletes the selected services</source>
        <translation>Supprime les services sélectionnés</translation>
    </message>
    <message>
        <source>Move Row Up</source>
        <translation>Monter la ligne</translation>
    </message>
    <message>
        <source>Moves the selected services up one row</source>
        <translation>Monte les services sélectionnés d&apos;une ligne</translation>
    </message>
    <message>
        <source>Move Row Down</source>
        <translation>Descendre la ligne</translation>
    </message>
    <message>
        <source>Moves the selected services down one row</source>
        <translation>Descend les services sélectionnés d&apos;une ligne</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Majuscules initiales</translation>
    </message>
    <message>
        <source>Begins each word of the selected names with a capital</source>
        <translation>Met une majuscule au début de chaque mot des noms sélectionnés</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Puts the selected names in capitals</source>
        <translation>Met les noms sélectionnés en majuscules</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Puts the selected names in small letters</source>
        <translation>Met les noms sélectionnés en minuscules</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Selects the first service whose name begins with a text</source>
        <translation>Sélectionne le premier service dont le nom commence par un texte</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Plays the selected service&apos;s stream, with its picon</source>
        <translation>Lit le flux du service sélectionné, avec son picon</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Sets the receiver&apos;s FTP connection</source>
        <translation>Règle la connexion FTP du récepteur</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Shows the splash screen; with Shift held, turns on admin mode</source>
        <translation>Affiche l&apos;écran d&apos;accueil ; avec Maj enfoncée, active le mode administrateur</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Closes Kivora</source>
        <translation>Ferme Kivora</translation>
    </message>
    <message>
        <source>Check streams</source>
        <translation>Vérifier les flux</translation>
    </message>
    <message>
        <source>Probes every stream and picon URL of the list (also on the grid&apos;s right-click menu)</source>
        <translation>Teste chaque URL de flux et de picon de la liste (aussi dans le menu contextuel de la grille)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Takes back the last change of the list</source>
        <translation>Annule la dernière modification de la liste</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Refait la modification annulée</translation>
    </message>
    <message>
        <source>Sort by name A-Z</source>
        <translation>Trier par nom A-Z</translation>
    </message>
    <message>
        <source>Sorts the list by name, A to Z (numbers as numbers)</source>
        <translation>Trie la liste par nom, de A à Z (les nombres comme des nombres)</translation>
    </message>
    <message>
        <source>Sort by name Z-A</source>
        <translation>Trier par nom Z-A</translation>
    </message>
    <message>
        <source>Sorts the list by name, Z to A</source>
        <translation>Trie la liste par nom, de Z à A</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Trouver les doublons</translation>
    </message>
    <message>
        <source>Selects the services whose name or stream URL an earlier service has</source>
        <translation>Sélectionne les services dont le nom ou l&apos;URL de flux appartient déjà à un service précédent</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>Deletes those services, keeping the first of each group</source>
        <translation>Supprime ces services en gardant le premier de chaque groupe</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Noms en lettres latines</translation>
    </message>
    <message>
        <source>Writes the selected names in Latin letters, which every receiver shows</source>
        <translation>Écrit les noms sélectionnés en lettres latines, que tout récepteur affiche</translation>
    </message>
    <message>
        <source>Find header entries</source>
        <translation>Trouver les entrées d&apos;en-tête</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Shows only the services whose name, stream URL or group contains a text; Esc ends it</source>
        <translation>N&apos;affiche que les services dont le nom, l&apos;URL de flux ou le groupe contient un texte ; Échap y met fin</translation>
    </message>
    <message>
        <source>Send to receiver</source>
        <translation>Envoyer au récepteur</translation>
    </message>
    <message>
        <source>Puts the list on the receiver over FTP as its QB.uiptv, backing up the list it held</source>
        <translation>Dépose la liste sur le récepteur par FTP comme son QB.uiptv, en sauvegardant la liste qu&apos;il contenait</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Shows this window</source>
        <translation>Affiche cette fenêtre</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Puts the focus on the toolbar: Tab moves along it, Space presses a button</source>
        <translation>Place le focus sur la barre d&apos;outils : Tab s&apos;y déplace, Espace appuie sur un bouton</translation>
    </message>
    <message>
        <source>Selects the services named by a word in a decoration, such as #### SPORTS ####; Delete removes them</source>
        <translation>Sélectionne les services nommés par un mot dans une décoration, comme #### SPORTS #### ; Suppr les supprime</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Opens one of the last ten files opened or synced</source>
        <translation>Ouvre l&apos;un des dix derniers fichiers ouverts ou synchronisés</translation>
    </message>
    <message>
        <source>Groups pane</source>
        <translation>Volet des groupes</translation>
    </message>
    <message>
        <source>Shows or hides the Groups pane: counts, ticks and a click to show one group (also on the grid header&apos;s menu)</source>
        <translation>Affiche ou masque le volet des groupes : effectifs, coches et un clic pour montrer un groupe (aussi dans le menu de l&apos;en-tête de la grille)</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Définir le groupe</translation>
    </message>
    <message>
        <source>Puts the selected services in a group, new or existing (the box completes the names)</source>
        <translation>Place les services sélectionnés dans un groupe, nouveau ou existant (la zone complète les noms)</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Trier par groupe</translation>
    </message>
    <message>
        <source>Sorts the list by group, then by name; the services without a group last</source>
        <translation>Trie la liste par groupe, puis par nom ; les services sans groupe en dernier</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>Garder les groupes cochés</translation>
    </message>
    <message>
        <source>Deletes the services of the groups not ticked in the Groups pane</source>
        <translation>Supprime les services des groupes non cochés dans le volet des groupes</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Renames the group chosen in the Groups pane (F2 there); a name that exists merges the two</source>
        <translation>Renomme le groupe choisi dans le volet des groupes (F2 dans le volet) ; un nom existant fusionne les deux</translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation>Monter le groupe</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services before the group above it (dragging in the pane does too)</source>
        <translation>Place les services du groupe choisi avant le groupe situé au-dessus (un glisser dans le volet aussi)</translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation>Descendre le groupe</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services after the group below it</source>
        <translation>Place les services du groupe choisi après le groupe situé en dessous</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Ouvrir une URL</translation>
    </message>
    <message>
        <source>Replaces the list with one read from an http or https URL, such as a provider&apos;s playlist link</source>
        <translation>Remplace la liste par une liste lue depuis une URL http ou https, comme le lien de liste de lecture d&apos;un fournisseur</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>Synchroniser une URL</translation>
    </message>
    <message>
        <source>Merges a list read from an http or https URL into the list, as Syncronize merges a file</source>
        <translation>Fusionne dans la liste une liste lue depuis une URL http ou https, comme Synchroniser fusionne un fichier</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is not a regular file: only a file is replaced.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire : seul un fichier est remplacé.</translation>
    </message>
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <source>Service(s)  saved: %1</source>
        <translation>Service(s) enregistré(s) : %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Service(s) not saved: %1</source>
        <translation><byte value="xd"/>
Service(s) non enregistré(s) : %1</translation>
    </message>
    <message>
        <source>.cfg file</source>
        <translation>fichier .cfg</translation>
    </message>
    <message>
        <source>The encoding of this file cannot hold some characters of %1 service(s): they were written as &quot;?&quot;.</source>
        <translation>L&apos;encodage de ce fichier ne peut pas contenir certains caractères de %1 service(s) : ils ont été écrits « ? ».</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check streams</source>
        <translation>Vérifier les flux</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>%1 sur %2 vérifiés</translation>
    </message>
    <message>
        <source>Delete dead streams</source>
        <translation>Supprimer les flux morts</translation>
    </message>
    <message>
        <source>Streams checked : %1<byte value="xd"/>
Alive     : %2<byte value="xd"/>
Dead      : %3<byte value="xd"/>
Blocked   : %4<byte value="xd"/>
Unchecked : %5</source>
        <translation>Flux vérifiés : %1<byte value="xd"/>
Actifs      : %2<byte value="xd"/>
Morts       : %3<byte value="xd"/>
Bloqués     : %4<byte value="xd"/>
Non vérifiés : %5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Delete the %1 whose stream is dead ?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Supprimer les %1 dont le flux est mort ?</translation>
    </message>
</context>
<context>
    <name>CheckDelegate</name>
    <message>
        <source>Stream</source>
        <translation>Flux</translation>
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
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Add</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Any service to edit</source>
        <translation>Aucun service à modifier</translation>
    </message>
    <message>
        <source>Any services to delete</source>
        <translation>Aucun service à supprimer</translation>
    </message>
    <message>
        <source>Are you sure to delete selected IPTV service ? </source>
        <translation>Voulez-vous vraiment supprimer le service IPTV sélectionné ? </translation>
    </message>
    <message>
        <source>Are you sure to delete the %1 selected IPTV services ? </source>
        <translation>Voulez-vous vraiment supprimer les %1 services IPTV sélectionnés ? </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descente</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Majuscules initiales</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Service name </source>
        <translation>Nom du service </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>Service not found</source>
        <translation>Service introuvable</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>IPTV Service</source>
        <translation>Service IPTV</translation>
    </message>
    <message>
        <source>IPTV service name</source>
        <translation>Nom du service IPTV</translation>
    </message>
    <message>
        <source>IPTV service URL</source>
        <translation>URL du service IPTV</translation>
    </message>
    <message>
        <source>IPTV picon URL</source>
        <translation>URL du picon IPTV</translation>
    </message>
    <message>
        <source>IPTV adult flag</source>
        <translation>Indicateur adulte IPTV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IPTV Service %1</source>
        <translation>Service IPTV %1</translation>
    </message>
    <message>
        <source>Error in field #%1#</source>
        <translation>Erreur dans le champ #%1#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>All changes will be loose, proceed anyway ? </source>
        <translation>Toutes les modifications seront perdues, continuer quand même ? </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Only %2 files can be opened.</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». Seuls les fichiers %2 peuvent être ouverts.</translation>
    </message>
    <message>
        <source>Any services to save</source>
        <translation>Aucun service à enregistrer</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
</context>
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>En attente pour ouvrir %1</translation>
    </message>
    <message>
        <source>KIVORA is already running</source>
        <translation>KIVORA est déjà en cours d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Reading &quot;%1&quot;</source>
        <translation>Lecture de « %1 »</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;</source>
        <translation>Enregistrement de « %1 »</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 sur %3</translation>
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
Annulation…</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Name or stream URL</source>
        <translation>Nom ou URL de flux</translation>
    </message>
</context>
<context>
    <name>FtpRequest</name>
    <message>
        <source>The FTP host is empty: enter the receiver&apos;s address in Options.</source>
        <translation>L&apos;hôte FTP est vide : saisissez l&apos;adresse du récepteur dans les Options.</translation>
    </message>
    <message>
        <source>The FTP host &quot;%1&quot; is not a host name or an address: correct it in Options.</source>
        <translation>L&apos;hôte FTP « %1 » n&apos;est ni un nom d&apos;hôte ni une adresse : corrigez-le dans les Options.</translation>
    </message>
    <message>
        <source>The FTP port &quot;%1&quot; is not a whole number from 1 to 65535: correct it in Options.</source>
        <translation>Le port FTP « %1 » n&apos;est pas un nombre entier de 1 à 65535 : corrigez-le dans les Options.</translation>
    </message>
    <message>
        <source>The FTP user name or password holds a line break or another control character: correct it in Options.</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe FTP contient un saut de ligne ou un autre caractère de contrôle : corrigez-le dans les Options.</translation>
    </message>
</context>
<context>
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>Tick the groups to keep in the Groups pane (Ctrl+G)</source>
        <translation>Cochez les groupes à garder dans le volet des groupes (Ctrl+G)</translation>
    </message>
    <message>
        <source>Finding the services of the other groups</source>
        <translation>Recherche des services des autres groupes</translation>
    </message>
    <message>
        <source>Every service is in a ticked group</source>
        <translation>Chaque service est dans un groupe coché</translation>
    </message>
    <message>
        <source>Delete the %1 services outside the ticked groups ?</source>
        <translation>Supprimer les %1 services hors des groupes cochés ?</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>Garder les groupes cochés</translation>
    </message>
    <message>
        <source>Renaming the group</source>
        <translation>Renommage du groupe</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Moving the group</source>
        <translation>Déplacement du groupe</translation>
    </message>
    <message>
        <source>Move group</source>
        <translation>Déplacer le groupe</translation>
    </message>
    <message>
        <source>Finding the groups</source>
        <translation>Recherche des groupes</translation>
    </message>
    <message>
        <source>Group of the %1 selected services </source>
        <translation>Groupe des %1 services sélectionnés </translation>
    </message>
    <message>
        <source>Setting the group</source>
        <translation>Attribution du groupe</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Définir le groupe</translation>
    </message>
    <message>
        <source>Sorting by group</source>
        <translation>Tri par groupe</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Trier par groupe</translation>
    </message>
</context>
<context>
    <name>GroupRewrite</name>
    <message>
        <source>A group name can not hold a double quote</source>
        <translation>Un nom de groupe ne peut pas contenir de guillemet double</translation>
    </message>
    <message>
        <source>A group name can not hold a line break or a tab</source>
        <translation>Un nom de groupe ne peut pas contenir de saut de ligne ni de tabulation</translation>
    </message>
</context>
<context>
    <name>GroupsModel</name>
    <message>
        <source>(no group)</source>
        <translation>(aucun groupe)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
</context>
<context>
    <name>GroupsPane</name>
    <message>
        <source>fits the %1</source>
        <translation>tient dans le %1</translation>
    </message>
    <message>
        <source>%1 over the %2</source>
        <translation>%1 de trop pour le %2</translation>
    </message>
    <message>
        <source>Search groups</source>
        <translation>Rechercher des groupes</translation>
    </message>
    <message>
        <source>%1 ticked: %2, %3</source>
        <translation>%1 cochés : %2, %3</translation>
    </message>
</context>
<context>
    <name>ImportFrame</name>
    <message>
        <source>Service added   : %1<byte value="xd"/>
Service updated : %2</source>
        <translation>Services ajoutés     : %1<byte value="xd"/>
Services mis à jour : %2</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Kivora - Keys and buttons</source>
        <translation>Kivora - Touches et boutons</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ce qu&apos;il fait</translation>
    </message>
    <message>
        <source>A file dropped on the window is opened as Open does. Shift- and Ctrl-click select several rows; dragging selected rows moves them.</source>
        <translation>Un fichier déposé sur la fenêtre est ouvert comme le fait Ouvrir. Maj-clic et Ctrl-clic sélectionnent plusieurs lignes ; faire glisser les lignes sélectionnées les déplace.</translation>
    </message>
</context>
<context>
    <name>LineExport</name>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>stream URL</source>
        <translation>URL de flux</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%1 dans le champ « %2 »</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>un caractère NUL</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>un demi-codet isolé</translation>
    </message>
    <message>
        <source>a blank or control character at an end of the %1</source>
        <translation>un blanc ou un caractère de contrôle à une extrémité du champ « %1 »</translation>
    </message>
    <message>
        <source><byte value="xd"/>
No. %1: &quot;%2&quot;</source>
        <translation><byte value="xd"/>
N° %1 : « %2 »</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more</source>
        <translation><byte value="xd"/>
... et %1 de plus</translation>
    </message>
    <message>
        <source>%1 service(s) not saved: a %2 cannot give them back as they are.</source>
        <translation>%1 service(s) non enregistré(s) : un %2 ne peut pas les restituer tels quels.</translation>
    </message>
    <message>
        <source>attributes</source>
        <translation>attributs</translation>
    </message>
    <message>
        <source>picon URL</source>
        <translation>URL du picon</translation>
    </message>
</context>
<context>
    <name>LineImport</name>
    <message>
        <source>Error in format: import stopped</source>
        <translation>Erreur de format : importation arrêtée</translation>
    </message>
</context>
<context>
    <name>LineStream</name>
    <message>
        <source>No temporary file for checking the encoding: %1</source>
        <translation>Aucun fichier temporaire pour vérifier l&apos;encodage : %1</translation>
    </message>
    <message>
        <source>Cannot keep the text read ahead: %1</source>
        <translation>Impossible de conserver le texte lu à l&apos;avance : %1</translation>
    </message>
    <message>
        <source>Cannot read back the text read ahead: %1</source>
        <translation>Impossible de relire le texte lu à l&apos;avance : %1</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>The check stopped early: %1 for %2 of the %3 hosts tried, a fault on this machine&apos;s side, not the hosts&apos;.</source>
        <translation>La vérification s&apos;est arrêtée tôt : %1 pour %2 des %3 hôtes essayés, une panne du côté de cette machine, pas des hôtes.</translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>alive</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>mort</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloqué</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>non vérifié</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Writing names in Latin letters</source>
        <translation>Écriture des noms en lettres latines</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Noms en lettres latines</translation>
    </message>
    <message>
        <source>Looking for header entries</source>
        <translation>Recherche des entrées d&apos;en-tête</translation>
    </message>
    <message>
        <source>No header entries found</source>
        <translation>Aucune entrée d&apos;en-tête trouvée</translation>
    </message>
    <message>
        <source>Header entries found : %1</source>
        <translation>Entrées d&apos;en-tête trouvées : %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Sorting by name</source>
        <translation>Tri par nom</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Tri Z-A</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Tri A-Z</translation>
    </message>
    <message>
        <source>Looking for duplicates</source>
        <translation>Recherche des doublons</translation>
    </message>
    <message>
        <source>No duplicate services found</source>
        <translation>Aucun service en double trouvé</translation>
    </message>
    <message>
        <source>Duplicate services found : %1</source>
        <translation>Services en double trouvés : %1</translation>
    </message>
    <message>
        <source>Delete the %1 duplicate services ?</source>
        <translation>Supprimer les %1 services en double ?</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>Not enough memory to write it.</source>
        <translation>Pas assez de mémoire pour l&apos;écrire.</translation>
    </message>
</context>
<context>
    <name>ListDownload</name>
    <message>
        <source> Loading list from remote server .....</source>
        <translation> Chargement de la liste depuis le serveur distant .....</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list; it was not loaded.</source>
        <translation>La liste du récepteur est trop grande pour être une liste de services ; elle n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>The list received from the receiver was incomplete; it was not loaded and the earlier copy was kept.</source>
        <translation>La liste reçue du récepteur était incomplète ; elle n&apos;a pas été chargée et la copie précédente a été conservée.</translation>
    </message>
    <message>
        <source>FTP Error !</source>
        <translation>Erreur FTP !</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Quobe Velta format</source>
        <translation>Format Quobe Velta</translation>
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
        <translation>Format M3u</translation>
    </message>
    <message>
        <source>Quobe TM210 format</source>
        <translation>Format Quobe TM210</translation>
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
        <translation>Format texte</translation>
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
        <translation>Liste de lecture M3U</translation>
    </message>
    <message>
        <source>M3U playlist|*.m3u;*.m3u8</source>
        <translation>Liste de lecture M3U|*.m3u;*.m3u8</translation>
    </message>
    <message>
        <source>Text list</source>
        <translation>Liste texte</translation>
    </message>
    <message>
        <source>Text list|*.txt</source>
        <translation>Liste texte|*.txt</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
</context>
<context>
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
</context>
<context>
    <name>ListRead</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Le fichier dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, more than any list of its format holds.</source>
        <translation>Le fichier dépasse %1 octets, plus que ce que contient toute liste de son format.</translation>
    </message>
    <message>
        <source>The list would take more than %1 MiB of memory.</source>
        <translation>La liste occuperait plus de %1 Mio de mémoire.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte at line %1: what follows it was not read.</source>
        <translation>Le fichier contient un octet NUL à la ligne %1 : la suite n&apos;a pas été lue.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>ListSend</name>
    <message>
        <source>There are no services to send.</source>
        <translation>Il n&apos;y a aucun service à envoyer.</translation>
    </message>
    <message>
        <source>Send %1 to the receiver at %2 ?</source>
        <translation>Envoyer %1 au récepteur à l&apos;adresse %2 ?</translation>
    </message>
    <message>
        <source> Sending list to remote server .....</source>
        <translation> Envoi de la liste au serveur distant .....</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
Its earlier list is kept in %2</source>
        <translation>%1 envoyé au récepteur.
Sa liste précédente est conservée dans %2</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
It held no list before: there was nothing to back up.</source>
        <translation>%1 envoyé au récepteur.
Il n&apos;avait aucune liste auparavant : rien à sauvegarder.</translation>
    </message>
    <message>
        <source>The receiver did not tell the size of the file it stored: its list was left as it was.</source>
        <translation>Le récepteur n&apos;a pas indiqué la taille du fichier enregistré : sa liste est restée inchangée.</translation>
    </message>
    <message>
        <source>The receiver stored %1 bytes of the %2 sent: its list was left as it was.</source>
        <translation>Le récepteur a enregistré %1 octets sur les %2 envoyés : sa liste est restée inchangée.</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list: it could not be backed up, and nothing was sent.</source>
        <translation>La liste du récepteur est trop grande pour être une liste de services : elle n&apos;a pas pu être sauvegardée, et rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be backed up in %1: nothing was sent.</source>
        <translation>La liste du récepteur n&apos;a pas pu être sauvegardée dans %1 : rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The receiver did not answer within %1: the sending was stopped.</source>
        <translation>Le récepteur n&apos;a pas répondu dans un délai de %1 : l&apos;envoi a été arrêté.</translation>
    </message>
</context>
<context>
    <name>ListStatus</name>
    <message>
        <source>%1 services, %2 selected</source>
        <translation>%1 services, %2 sélectionnés</translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>, non enregistré</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
</context>
<context>
    <name>M3uFile</name>
    <message>
        <source>an empty stream URL</source>
        <translation>une URL de flux vide</translation>
    </message>
    <message>
        <source>a double quote in the picon URL</source>
        <translation>un guillemet double dans l&apos;URL du picon</translation>
    </message>
    <message>
        <source>attributes that would hide the name or the picon</source>
        <translation>des attributs qui masqueraient le nom ou le picon</translation>
    </message>
    <message>
        <source>The M3u file holds no line at all: import abandoned</source>
        <translation>Le fichier M3u ne contient aucune ligne : importation abandonnée</translation>
    </message>
    <message>
        <source>The M3u file ends with an #EXTINF line without the URL line that must follow it: import abandoned, the services read before it are kept</source>
        <translation>Le fichier M3u se termine par une ligne #EXTINF sans la ligne d&apos;URL qui doit la suivre : importation abandonnée, les services lus auparavant sont conservés</translation>
    </message>
    <message>
        <source>This is not a valid M3u file </source>
        <translation>Ce n&apos;est pas un fichier M3u valide </translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>liste de lecture</translation>
    </message>
</context>
<context>
    <name>PlayCommand</name>
    <message>
        <source>VLC is not installed: preview not avaiable </source>
        <translation>VLC n&apos;est pas installé : aperçu indisponible </translation>
    </message>
</context>
<context>
    <name>ProbeVerdict</name>
    <message>
        <source>no data in time</source>
        <translation>aucune donnée à temps</translation>
    </message>
    <message>
        <source>empty body</source>
        <translation>corps vide</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>pas une image</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>nom introuvable</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>trop de redirections</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>réponse vide</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>URL mal formée</translation>
    </message>
    <message>
        <source>redirected to a URL that is not checked</source>
        <translation>redirigé vers une URL qui n&apos;est pas vérifiée</translation>
    </message>
    <message>
        <source>not an HTTP answer</source>
        <translation>pas une réponse HTTP</translation>
    </message>
    <message>
        <source>header too large</source>
        <translation>en-tête trop grand</translation>
    </message>
    <message>
        <source>no scheme</source>
        <translation>aucun schéma</translation>
    </message>
    <message>
        <source>redirect into the local network</source>
        <translation>redirection vers le réseau local</translation>
    </message>
    <message>
        <source>host does not answer</source>
        <translation>l&apos;hôte ne répond pas</translation>
    </message>
    <message>
        <source>host too slow</source>
        <translation>hôte trop lent</translation>
    </message>
    <message>
        <source>not reached in time</source>
        <translation>non atteint à temps</translation>
    </message>
    <message>
        <source>local resource limit</source>
        <translation>limite de ressources locale</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>réseau inaccessible</translation>
    </message>
    <message>
        <source>name lookup failed here</source>
        <translation>la résolution du nom a échoué ici</translation>
    </message>
</context>
<context>
    <name>ReadNotes</name>
    <message>
        <source>1 line belongs to no service and was passed over:</source>
        <translation>1 ligne n&apos;appartient à aucun service et a été ignorée :</translation>
    </message>
    <message>
        <source>%1 lines belong to no service and were passed over</source>
        <translation>%1 lignes n&apos;appartiennent à aucun service et ont été ignorées</translation>
    </message>
    <message>
        <source>; the first three:</source>
        <translation>; les trois premières :</translation>
    </message>
</context>
<context>
    <name>ReceiverTransfer</name>
    <message>
        <source>Error #%1</source>
        <translation>Erreur n° %1</translation>
    </message>
</context>
<context>
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>« %1 » (%2, dans le menu contextuel de la liste) écrit les noms sélectionnés en lettres latines.</translation>
    </message>
</context>
<context>
    <name>SaveLosses</name>
    <message>
        <source>characters of the name that the file cannot store</source>
        <translation>des caractères du nom que le fichier ne peut pas stocker</translation>
    </message>
    <message>
        <source>the name cut to %1 characters</source>
        <translation>le nom tronqué à %1 caractères</translation>
    </message>
    <message>
        <source>the stream URL cut to %1 characters</source>
        <translation>l&apos;URL de flux tronquée à %1 caractères</translation>
    </message>
    <message>
        <source>the picon URL cut to %1 characters</source>
        <translation>l&apos;URL du picon tronquée à %1 caractères</translation>
    </message>
    <message>
        <source>not saved: the file holds %1 services at most</source>
        <translation>non enregistré : le fichier contient au plus %1 services</translation>
    </message>
    <message>
        <source>The file could not hold %1 service(s) as they are:</source>
        <translation>Le fichier n&apos;a pas pu contenir %1 service(s) tels quels :</translation>
    </message>
</context>
<context>
    <name>ServiceList</name>
    <message>
        <source>Group: %1</source>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Adulte</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>ShownCount</name>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n service</numerusform>
            <numerusform>%n services</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n lien</numerusform>
            <numerusform>%n liens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>No File Open</source>
        <translation>Aucun fichier ouvert</translation>
    </message>
    <message>
        <source> [Admin mode]</source>
        <translation> [Mode administrateur]</translation>
    </message>
    <message>
        <source>The settings store %1 can not be read</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>TForm_VLC</name>
    <message>
        <source> (10 sec Preview)</source>
        <translation> (aperçu de 10 s)</translation>
    </message>
    <message>
        <source>Error occours : please retry</source>
        <translation>Une erreur s&apos;est produite : veuillez réessayer</translation>
    </message>
    <message>
        <source>Press any key, to leave full screen mode</source>
        <translation>Appuyez sur une touche pour quitter le mode plein écran</translation>
    </message>
</context>
<context>
    <name>TForm_option</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Passive    </source>
        <translation>Passif    </translation>
    </message>
    <message>
        <source>Kept only until Kivora closes</source>
        <translation>Gardé jusqu&apos;à la fermeture</translation>
    </message>
    <message>
        <source>No credential store is available: the password is kept only until Kivora closes.</source>
        <translation>Aucun trousseau d&apos;identifiants n&apos;est disponible : le mot de passe n&apos;est gardé que jusqu&apos;à la fermeture de Kivora.</translation>
    </message>
    <message>
        <source>Kivora - Options</source>
        <translation>Kivora - Options</translation>
    </message>
    <message>
        <source>The settings store %1 can not be written</source>
        <translation>Le fichier de réglages %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>(not open)</source>
        <translation>(non ouvert)</translation>
    </message>
    <message>
        <source>The password can not be remembered: no credential store is available. Kivora keeps it until it closes.</source>
        <translation>Le mot de passe ne peut pas être mémorisé : aucun trousseau d&apos;identifiants n&apos;est disponible. Kivora le garde jusqu&apos;à sa fermeture.</translation>
    </message>
</context>
<context>
    <name>TxtFile</name>
    <message>
        <source>a &quot;#&quot; in the stream URL</source>
        <translation>un « # » dans l&apos;URL de flux</translation>
    </message>
    <message>
        <source>a U+FEFF at the start of the stream URL, read back as a byte-order mark</source>
        <translation>un U+FEFF au début de l&apos;URL de flux, relu comme une marque d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>text list</source>
        <translation>liste texte</translation>
    </message>
</context>
<context>
    <name>UrlCommands</name>
    <message>
        <source>Open URL</source>
        <translation>Ouvrir une URL</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>Synchroniser une URL</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>http or https URL of the list:</source>
        <translation>URL http ou https de la liste :</translation>
    </message>
    <message>
        <source>Type the password in place of &quot;…&quot;: no credential store kept it.</source>
        <translation>Tapez le mot de passe à la place de « … » : aucun trousseau d&apos;identifiants ne l&apos;a gardé.</translation>
    </message>
</context>
<context>
    <name>VeltaFile</name>
    <message>
        <source>This is not a valid file </source>
        <translation>Ce n&apos;est pas un fichier valide </translation>
    </message>
    <message>
        <source>The %1 complete services were read.</source>
        <translation>Les %1 services complets ont été lus.</translation>
    </message>
    <message>
        <source>The 1 complete service was read.</source>
        <translation>Le seul service complet a été lu.</translation>
    </message>
    <message>
        <source>No service was read.</source>
        <translation>Aucun service n&apos;a été lu.</translation>
    </message>
    <message>
        <source>The file is truncated: it announces %1 but holds only %2. %3</source>
        <translation>Le fichier est tronqué : il annonce %1 mais n&apos;en contient que %2. %3</translation>
    </message>
    <message>
        <source>Some services where not saved (Max %1)</source>
        <translation>Certains services n&apos;ont pas été enregistrés (max. %1)</translation>
    </message>
    <message>
        <source>You must put the saved file on a USB device<byte value="xd"/>
The USB device must be inserted during normal process</source>
        <translation>Vous devez placer le fichier enregistré sur un périphérique USB<byte value="xd"/>
Le périphérique USB doit être branché pendant le fonctionnement normal</translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
</TS>
