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
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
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
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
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
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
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
