<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Backups</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>la copie ne peut pas être écrite</translation>
    </message>
    <message>
        <source>every name for the copy is taken</source>
        <translation>tous les noms possibles pour la copie sont déjà pris</translation>
    </message>
</context>
<context>
    <name>CharacterCheckDialog</name>
    <message>
        <source>Character check</source>
        <translation>Vérification du personnage</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Corriger</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>&amp;Tout corriger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CharacterDifference</name>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>1 other byte differs.</source>
        <translation>1 autre octet diffère.</translation>
    </message>
    <message>
        <source>Other bytes</source>
        <translation>Autres octets</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes differ.</source>
        <translation>
            <numerusform>%n autre octet diffère.</numerusform>
            <numerusform>%n autres octets diffèrent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <translation>Compétence %1</translation>
    </message>
    <message>
        <source>%1, Act %2</source>
        <translation>%1, Acte %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>+ %1 (%2)</source>
        <translation>+ %1 (%2)</translation>
    </message>
    <message>
        <source>− %1 (%2)</source>
        <translation>− %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Durability</source>
        <translation>Durabilité</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identifié</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Avec châsses</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Item base type</source>
        <translation>Type de base</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>The items lie in another order in the file.</source>
        <translation>Les objets sont rangés dans un autre ordre dans le fichier.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Aucune différence.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Item order</source>
        <translation>Ordre des objets</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n modification</numerusform>
            <numerusform>%n modifications</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterDocument</name>
    <message>
        <source>This file ends early: saving adds the missing %1 bytes as zeros.</source>
        <translation>Ce fichier se termine trop tôt&#xa0;: l&apos;enregistrement ajoutera les %1 octets manquants sous forme de zéros.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>CharacterFile</name>
    <message>
        <source>The file is larger than 64 MiB, more than any character.</source>
        <translation>Le fichier dépasse 64 Mio, plus que n&apos;importe quel personnage.</translation>
    </message>
    <message>
        <source>The file&apos;s name is not valid UTF-8 (it holds a byte of another encoding, such as Latin-1), and Quillmark cannot carry such a name: rename the file to open it.</source>
        <translation>Le nom du fichier n&apos;est pas de l&apos;UTF-8 valide (il contient un octet d&apos;un autre codage, comme Latin-1), et Quillmark ne peut pas gérer un tel nom&#xa0;: renommez le fichier pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Could not write to the specified path</source>
        <translation>Impossible d&apos;écrire à l&apos;emplacement indiqué</translation>
    </message>
    <message>
        <source>Failed to write character header.  File may be corrupted</source>
        <translation>Échec de l&apos;écriture de l&apos;en-tête du personnage. Le fichier est peut-être corrompu</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Erreur lors de l&apos;écriture dans le fichier</translation>
    </message>
    <message>
        <source>The file on the disk was not changed.</source>
        <translation>Le fichier sur le disque n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The file on the disk may be partly written: keep the backup.</source>
        <translation>Le fichier sur le disque est peut-être écrit en partie&#xa0;: conservez la copie de secours.</translation>
    </message>
    <message>
        <source>The character was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>Le personnage a été enregistré, mais le système n&apos;a pas pu confirmer qu&apos;il a bien atteint le disque (%1). Une coupure de courant maintenant pourrait faire perdre cet enregistrement.</translation>
    </message>
</context>
<context>
    <name>CharacterHistory</name>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une copie de secours</translation>
    </message>
</context>
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Error saving the character</source>
        <translation>Erreur lors de l&apos;enregistrement du personnage</translation>
    </message>
    <message>
        <source>An unknown error has occured</source>
        <translation>Une erreur inconnue s&apos;est produite</translation>
    </message>
    <message>
        <source>Save character as...</source>
        <translation>Enregistrer le personnage sous...</translation>
    </message>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Fichiers de sauvegarde Diablo II (*.d2s)|*.d2s|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Number of Items: </source>
        <translation>Nombre d&apos;objets&#xa0;: </translation>
    </message>
    <message>
        <source>Edit Items</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Number of items: </source>
        <translation>Nombre d&apos;objets&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Drop the changes in this window and read %1 again?</source>
        <translation>Abandonner les modifications de cette fenêtre et relire %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program, and this window has changes that are not saved. Read it again and drop them?</source>
        <translation>%1 a été modifié par un autre programme, et cette fenêtre contient des modifications non enregistrées. Le relire et abandonner ces modifications&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Read it again?</source>
        <translation>%1 a été modifié par un autre programme. Le relire&#xa0;?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurer une copie de secours</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>%1  %2 bytes</source>
        <translation>%1  %2 octets</translation>
    </message>
    <message>
        <source>Acts and Waypoints</source>
        <translation>Actes et points de passage</translation>
    </message>
    <message>
        <source>Act:</source>
        <translation>Acte</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation>État des quêtes</translation>
    </message>
    <message>
        <source>Quest:</source>
        <translation>Quête</translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation>Quête %1</translation>
    </message>
    <message>
        <source>Note: many quests have consistency checks.  You may have to undo some completion flags for rewards or stage checkboxes may check/uncheck themselves after running the game</source>
        <translation>Note&#xa0;: beaucoup de quêtes vérifient leur cohérence. Décochez au besoin des indicateurs d&apos;achèvement (récompenses), sinon des cases d&apos;étape se (dé)cocheront seules après une partie</translation>
    </message>
    <message>
        <source>Amount of gold can&apos;t be raised above max for your level or the game will zero it</source>
        <translation>Le montant d&apos;or ne peut pas dépasser le maximum permis à votre niveau, sinon le jeu le remet à zéro</translation>
    </message>
    <message>
        <source>Gold amount too high</source>
        <translation>Montant d&apos;or trop élevé</translation>
    </message>
    <message>
        <source>Note: exp and level must match or game will crash when you kill something</source>
        <translation>Note&#xa0;: XP et niveau doivent concorder, ou le jeu plante quand vous tuez un monstre</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Set the experience to the least that the level needs</source>
        <translation>Régler l&apos;expérience sur le minimum requis pour ce niveau</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 compared with %2</source>
        <translation>%1 comparé à %2</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Diablo II character save</source>
        <translation>Sauvegarde Diablo II</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Fichiers de sauvegarde Diablo II (*.d2s)|*.d2s|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quillmark %1

An editor for Diablo II character save files (.d2s) in the game&apos;s early save format.

Quillmark is free software under the GNU General Public License, version 3 or later.

Qt %2</source>
        <translation>Quillmark %1

Un éditeur de fichiers de sauvegarde de personnages Diablo II (.d2s) dans l&apos;ancien format de sauvegarde du jeu.

Quillmark est un logiciel libre distribué sous la licence GNU General Public License, version 3 ou ultérieure.

Qt %2</translation>
    </message>
    <message>
        <source>Select character save file to open</source>
        <translation>Sélectionner le fichier de sauvegarde du personnage à ouvrir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Commandes liées aux fichiers</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation>Ouvrir un fichier récemment utilisé</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vider le menu</translation>
    </message>
    <message>
        <source>Clear the list of recently used files</source>
        <translation>Effacer la liste des fichiers récemment utilisés</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Fermer le fichier actuel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Enregistrer le fichier actuel</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>Enregistrer le fichier actuel sous...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Re&amp;charger</translation>
    </message>
    <message>
        <source>Read the file again from the disk</source>
        <translation>Relire le fichier depuis le disque</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurer une cop&amp;ie de secours...</translation>
    </message>
    <message>
        <source>Bring back the character as it was before an earlier save</source>
        <translation>Rétablir le personnage tel qu&apos;il était avant un enregistrement antérieur</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>Couper vers le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Check Character...</source>
        <translation>&amp;Vérifier le personnage...</translation>
    </message>
    <message>
        <source>Check the character against the game&apos;s rules</source>
        <translation>Vérifier le personnage selon les règles du jeu</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Commandes des fenêtres, comme Mosaïque et Cascade</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Disposer les fenêtres en les superposant</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Disposer les fenêtres sans chevauchement</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Réorganiser les icônes des fenêtres en bas de la fenêtre principale</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Tout réduire</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Réduire toutes les fenêtres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>Ouvrir|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>Enregistrer|</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>Couper|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>Copier|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>Coller|</translation>
    </message>
    <message>
        <source>Exit|</source>
        <translation>Quitter|</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <source>Compare with &amp;File...</source>
        <translation>Comparer avec un &amp;fichier...</translation>
    </message>
    <message>
        <source>Show how another character file differs from this character</source>
        <translation>Afficher en quoi un autre fichier de personnage diffère de ce personnage</translation>
    </message>
    <message>
        <source>Undo|</source>
        <translation>Annuler|</translation>
    </message>
    <message>
        <source>Redo|</source>
        <translation>Rétablir|</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Select the character file to compare with</source>
        <translation>Sélectionner le fichier de personnage à comparer</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>The game&apos;s levels run from 1 to 99.</source>
        <translation>Les niveaux du jeu vont de 1 à 99.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 experience.</source>
        <translation>Niveau %1&#xa0;: il faut %2 XP.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 to %3 experience.</source>
        <translation>Niveau %1&#xa0;: il faut de %2 à %3 XP.</translation>
    </message>
    <message>
        <source>Experience %1 does not fit level %2, which needs %3 to %4.</source>
        <translation>L&apos;expérience %1 ne correspond pas au niveau %2, qui requiert de %3 à %4.</translation>
    </message>
    <message>
        <source>The level on the character-select screen, %1, differs from the level, %2.</source>
        <translation>Le niveau affiché à l&apos;écran de sélection, %1, diffère du niveau %2.</translation>
    </message>
    <message>
        <source>Level %1 lies outside the game&apos;s levels, 1 to 99.</source>
        <translation>Le niveau %1 est hors des niveaux du jeu (1 à 99).</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not one the game takes: 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» n&apos;est pas accepté par le jeu&#xa0;: de 2 à 15 lettres, avec au plus un - ou un _ à l&apos;intérieur du nom.</translation>
    </message>
    <message>
        <source>Attributes and unspent stat points come to %1 above the %2&apos;s start; level %3 gives %4, and quests at most 15 more.</source>
        <translation>Les attributs et les points d&apos;attribut non dépensés dépassent de %1 les valeurs de départ de la classe %2&#xa0;; le niveau %3 en donne %4, et les quêtes au plus 15 de plus.</translation>
    </message>
    <message>
        <source>Skill levels and unspent skill points come to %1; level %2 gives %3, and quests at most 12 more.</source>
        <translation>Les niveaux de compétence et les points de compétence non dépensés totalisent %1&#xa0;; le niveau %2 en donne %3, et les quêtes au plus 12 de plus.</translation>
    </message>
    <message>
        <source>This hardcore character has died: the game lets it be viewed, not played.</source>
        <translation>Ce personnage Hardcore est mort&#xa0;: le jeu permet de le consulter, mais pas de le jouer.</translation>
    </message>
    <message>
        <source>The game takes 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>Le jeu accepte de 2 à 15 lettres, avec au plus un - ou un _ à l&apos;intérieur du nom.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème détecté.</translation>
    </message>
</context>
<context>
    <name>ItemEditorModel</name>
    <message>
        <source>Durability %1 / %2</source>
        <translation>Durabilité %1 / %2</translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <translation>Quantité %1</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identifié</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Avec châsses</translation>
    </message>
    <message>
        <source>Gemmed</source>
        <translation>Serti de gemmes</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Emplacement de tête</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Emplacement d&apos;amulette</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Emplacement de torse</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Emplacement d&apos;arme</translation>
    </message>
    <message>
        <source>Shield slot</source>
        <translation>Emplacement de bouclier</translation>
    </message>
    <message>
        <source>Ring slot 1</source>
        <translation>Emplacement d&apos;anneau 1</translation>
    </message>
    <message>
        <source>Ring slot 2</source>
        <translation>Emplacement d&apos;anneau 2</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Emplacement de ceinture</translation>
    </message>
    <message>
        <source>Feet slot</source>
        <translation>Emplacement des pieds</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Emplacement des mains</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Coffre</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Ceinture</translation>
    </message>
    <message>
        <source>Horadric Cube</source>
        <translation>Horadric Cube</translation>
    </message>
    <message>
        <source>Equipped, slot %1</source>
        <translation>Équipé, emplacement %1</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>aucun emplacement</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindow</name>
    <message>
        <source>Number too big</source>
        <translation>Nombre trop grand</translation>
    </message>
    <message>
        <source>Max quantity is 255</source>
        <translation>La quantité maximale est de 255</translation>
    </message>
    <message>
        <source>Max durability is 255</source>
        <translation>La durabilité maximale est de 255</translation>
    </message>
    <message>
        <source>Selected item is gemmed, and the gems will NOT be saved with it</source>
        <translation>L&apos;objet sélectionné est serti de gemmes, et ces gemmes ne seront PAS enregistrées avec lui</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>The selected item is gemmed.  Gemmed items cannot currently be moved/removed.</source>
        <translation>L&apos;objet sélectionné est serti de gemmes. Les objets sertis ne peuvent pas encore être déplacés ni retirés.</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t do that yet</source>
        <translation>Désolé, ce n&apos;est pas encore possible</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Erreur lors de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST</source>
        <translation>Attention&#xa0;: modifier des objets peut facilement ruiner votre personnage. COPIE D&apos;ABORD</translation>
    </message>
    <message>
        <source>Choose an item file to put in the selected slot</source>
        <translation>Choisir un fichier d&apos;objet à placer dans l&apos;emplacement sélectionné</translation>
    </message>
    <message>
        <source>item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>Fichiers d&apos;objet (*.item)|*.item|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save item as...</source>
        <translation>Enregistrer l&apos;objet sous...</translation>
    </message>
    <message>
        <source>Item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>Fichiers d&apos;objet (*.item)|*.item|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Belt slots</source>
        <translation>Emplacements de la ceinture</translation>
    </message>
    <message>
        <source>Horadric cube slots</source>
        <translation>Emplacements du Horadric Cube</translation>
    </message>
    <message>
        <source>Stash slots</source>
        <translation>Emplacements du coffre</translation>
    </message>
    <message>
        <source>Inventory slots</source>
        <translation>Emplacements de l&apos;inventaire</translation>
    </message>
    <message>
        <source>Belt:</source>
        <translation>Ceinture&#xa0;:</translation>
    </message>
    <message>
        <source>Horadric Cube:</source>
        <translation>Horadric Cube&#xa0;:</translation>
    </message>
    <message>
        <source>Stash:</source>
        <translation>Coffre&#xa0;:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventaire&#xa0;:</translation>
    </message>
    <message>
        <source>Equipped Items</source>
        <translation>Objets équipés</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Emplacement de tête</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Emplacement d&apos;amulette</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Emplacement de torse</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Emplacement d&apos;arme</translation>
    </message>
    <message>
        <source>Shield Slot</source>
        <translation>Emplacement de bouclier</translation>
    </message>
    <message>
        <source>Ring Slot</source>
        <translation>Emplacement d&apos;anneau</translation>
    </message>
    <message>
        <source>Ring slot</source>
        <translation>Emplacement d&apos;anneau</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Emplacement de ceinture</translation>
    </message>
    <message>
        <source>Feet Slot</source>
        <translation>Emplacement des pieds</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Emplacement des mains</translation>
    </message>
    <message>
        <source>Durability:</source>
        <translation>Durab. :</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantité&#xa0;:</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Avec châsses</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identifié</translation>
    </message>
    <message>
        <source>Space taken by item (0=unknown):</source>
        <translation>Place occupée par l&apos;objet (0 = inconnue)&#xa0;:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lig.&#xa0;:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Col. :</translation>
    </message>
    <message>
        <source>Maximum durability</source>
        <translation>Durabilité maximale</translation>
    </message>
    <message>
        <source>Load item into selected slot</source>
        <translation>Charger un objet à l&apos;emplacement choisi</translation>
    </message>
    <message>
        <source>Save selected item</source>
        <translation>Enregistrer l&apos;objet sélectionné</translation>
    </message>
    <message>
        <source>Remove selected item</source>
        <translation>Retirer l&apos;objet sélectionné</translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Item base type:</source>
        <translation>Type de base&#xa0;:</translation>
    </message>
    <message>
        <source>This character holds 65535 items, as many as its file can count: with one more the count would start again at 0, and the game would read no items.</source>
        <translation>Ce personnage possède 65535 objets, le maximum que son fichier peut compter&#xa0;: avec un de plus, le compteur repartirait de 0 et le jeu ne lirait aucun objet.</translation>
    </message>
    <message>
        <source>Too many items</source>
        <translation>Trop d&apos;objets</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>Failed to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Failed to write file</source>
        <translation>Impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>An item file holds at least 27 bytes.</source>
        <translation>Un fichier d&apos;objet fait au moins 27 octets.</translation>
    </message>
    <message>
        <source>The item was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>L&apos;objet a été enregistré, mais le système n&apos;a pas pu confirmer qu&apos;il a bien atteint le disque (%1). Une coupure de courant maintenant pourrait faire perdre cet enregistrement.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Choisir la langue du programme</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language changes when Quillmark is next started.</source>
        <translation>La langue changera au prochain démarrage de Quillmark.</translation>
    </message>
</context>
<context>
    <name>OpenDocuments</name>
    <message>
        <source>Windows keeps the game&apos;s own copy of this file:
%1
The game reads and writes that copy, not this one.

Open that copy instead?</source>
        <translation>Windows conserve une copie de ce fichier propre au jeu&#xa0;:
%1
C&apos;est cette copie que le jeu lit et écrit, pas celle-ci.

Voulez-vous ouvrir cette copie à la place&#xa0;?</translation>
    </message>
    <message>
        <source>This file was saved by a later version of the game (file version %1). Quillmark edits only the early format (file version 71): the values shown will be wrong, and saving will damage the file.

Open it anyway?</source>
        <translation>Ce fichier a été enregistré par une version plus récente du jeu (version de fichier %1). Quillmark ne modifie que l&apos;ancien format (version de fichier 71)&#xa0;: les valeurs affichées seront fausses, et l&apos;enregistrement endommagera le fichier.

L&apos;ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>This file does not begin like a character save. Quillmark reads it by the early layout: the values shown may be wrong, and saving may damage it.

Open it anyway?</source>
        <translation>Ce fichier ne commence pas comme une sauvegarde de personnage. Quillmark le lit selon l&apos;ancienne structure&#xa0;: les valeurs affichées peuvent être fausses, et l&apos;enregistrement peut l&apos;endommager.

L&apos;ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>You have no right to read it.</source>
        <translation>Vous n&apos;avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>Not an early-format save</source>
        <translation>Pas une sauvegarde à l&apos;ancien format</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Quest Started</source>
        <translation>Quête lancée</translation>
    </message>
    <message>
        <source>Completion Flag 1</source>
        <translation>Achèvement 1</translation>
    </message>
    <message>
        <source>Completion Flag 2</source>
        <translation>Achèvement 2</translation>
    </message>
    <message>
        <source>Return for reward (free imbues and hirelings:)</source>
        <translation>Revenir pour la récompense (imprégnation, mercenaires&#xa0;:)</translation>
    </message>
    <message>
        <source>Stage 1 (for multi-part quests)</source>
        <translation>Étape 1 (quêtes à étapes)</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>Stage 3</source>
        <translation>Étape 3</translation>
    </message>
    <message>
        <source>Stage 4</source>
        <translation>Étape 4</translation>
    </message>
    <message>
        <source>Stage 5</source>
        <translation>Étape 5</translation>
    </message>
    <message>
        <source>Stage 6</source>
        <translation>Étape 6</translation>
    </message>
    <message>
        <source>Quest Completed (multiplayer)</source>
        <translation>Quête terminée (multijoueur)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>Has died</source>
        <translation>Est mort</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>No file name</source>
        <translation>Aucun nom de fichier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s mode</source>
        <translation>Le nouveau fichier n&apos;a pas pu recevoir les droits d&apos;accès de l&apos;ancien</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
</context>
<context>
    <name>SaveFolders</name>
    <message>
        <source>Diablo II saves (%1)</source>
        <translation>Sauvegardes Diablo II (%1)</translation>
    </message>
</context>
<context>
    <name>SavePolicy</name>
    <message>
        <source>%1 was changed by another program after Quillmark read it. The game saves a character when a game is left.

Replace it with the character in this window?</source>
        <translation>%1 a été modifié par un autre programme après sa lecture par Quillmark. Le jeu enregistre un personnage quand on quitte une partie.

Le remplacer par le personnage de cette fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2

Save anyway?</source>
        <translation>Quillmark n&apos;a pas pu conserver de copie de secours de %1&#xa0;: %2

Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Windows does not let programs write here without administrator rights. Save the character where the game keeps its own copy (its VirtualStore folder), or run Quillmark as administrator.</source>
        <translation>Windows ne permet pas aux programmes d&apos;écrire ici sans droits d&apos;administrateur. Enregistrez le personnage là où le jeu conserve sa propre copie (son dossier VirtualStore), ou exécutez Quillmark en tant qu&apos;administrateur.</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2</source>
        <translation>Quillmark n&apos;a pas pu conserver de copie de secours de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program while Quillmark saved it: its version is kept as a backup.</source>
        <translation>%1 a été modifié par un autre programme pendant que Quillmark l&apos;enregistrait&#xa0;: la version de cet autre programme est conservée comme copie de secours.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Level %1 holds at most %2 gold; %3 is stored.</source>
        <translation>Le niveau %1 permet au plus %2 pièces d&apos;or&#xa0;; la valeur enregistrée est %3.</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niv.&#xa0;:</translation>
    </message>
    <message>
        <source>Level shown on char select screen:</source>
        <translation>Niveau à l&apos;écran de sélection&#xa0;:</translation>
    </message>
    <message>
        <source>Difficulty allowed:</source>
        <translation>Difficulté permise&#xa0;:</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Exp.&#xa0;:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Available Stat Points</source>
        <translation>Points d&apos;attribut libres</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Force&#xa0;:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Énergie&#xa0;:</translation>
    </message>
    <message>
        <source>Dexterity:</source>
        <translation>Dextérité&#xa0;:</translation>
    </message>
    <message>
        <source>Vitality:</source>
        <translation>Vitalité&#xa0;:</translation>
    </message>
    <message>
        <source>Life:</source>
        <translation>Vie&#xa0;:</translation>
    </message>
    <message>
        <source>MaxLife:</source>
        <translation>Vie max</translation>
    </message>
    <message>
        <source>Mana:</source>
        <translation>Mana&#xa0;:</translation>
    </message>
    <message>
        <source>MaxMana:</source>
        <translation>Mana max</translation>
    </message>
    <message>
        <source>Stamina:</source>
        <translation>Endur.&#xa0;:</translation>
    </message>
    <message>
        <source>MaxStamina</source>
        <translation>Endurance max.</translation>
    </message>
    <message>
        <source>Gold on person:</source>
        <translation>Or sur soi&#xa0;:</translation>
    </message>
    <message>
        <source>Gold in stash:</source>
        <translation>Or au coffre&#xa0;:</translation>
    </message>
    <message>
        <source>Available Skill Points:</source>
        <translation>Points de comp. libres&#xa0;:</translation>
    </message>
    <message>
        <source>Current Skill Levels:</source>
        <translation>Niv. de compétence&#xa0;:</translation>
    </message>
    <message>
        <source>Skill level</source>
        <translation>Niveau de compétence</translation>
    </message>
</context>
</TS>
