<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Start a new script holding the Perl header line</source>
        <translation>Commencer un nouveau script contenant la ligne d&apos;en-tête Perl</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open a script file</source>
        <translation>Ouvrir un fichier de script</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save the script to a file</source>
        <translation>Enregistrer le script dans un fichier</translation>
    </message>
    <message>
        <source>Prohibition sign</source>
        <translation>Panneau d&apos;interdiction</translation>
    </message>
    <message>
        <source>A red prohibition sign; clicking it does nothing</source>
        <translation>Un panneau d&apos;interdiction rouge ; cliquer dessus ne fait rien</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Couper la sélection vers le presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s text at the caret</source>
        <translation>Coller le texte du presse-papiers au point d&apos;insertion</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>End the program; unsaved text is discarded</source>
        <translation>Quitter le programme ; le texte non enregistré est perdu</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find text in the script</source>
        <translation>Rechercher du texte dans le script</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show the About box</source>
        <translation>Afficher la boîte À propos</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>Subs</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>Impossible de trouver « %1 »</translation>
    </message>
    <message>
        <source>Opening %1: %2 %</source>
        <translation>Ouverture de %1 : %2 %</translation>
    </message>
    <message>
        <source>Saving %1: %2 %</source>
        <translation>Enregistrement de %1 : %2 %</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>The Perl script being edited</source>
        <translation>Le script Perl en cours de modification</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>The progress of a long load or save</source>
        <translation>La progression d&apos;un long chargement ou enregistrement</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Modèle Print</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Modèle Open</translation>
    </message>
    <message>
        <source>Insert Value template</source>
        <translation>Modèle Insert Value</translation>
    </message>
    <message>
        <source>New Sub template</source>
        <translation>Modèle New Sub</translation>
    </message>
    <message>
        <source>End Sub template</source>
        <translation>Modèle End Sub</translation>
    </message>
    <message>
        <source>Text template</source>
        <translation>Modèle Text</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>Modèle HTML</translation>
    </message>
    <message>
        <source>Inserts a print statement: %1</source>
        <translation>Insère une instruction print : %1</translation>
    </message>
    <message>
        <source>Inserts a statement that opens a file for writing: %1</source>
        <translation>Insère une instruction qui ouvre un fichier en écriture : %1</translation>
    </message>
    <message>
        <source>Inserts a variable set to an empty string: %1</source>
        <translation>Insère une variable valant une chaîne vide : %1</translation>
    </message>
    <message>
        <source>Inserts the start of a subroutine: %1</source>
        <translation>Insère le début d&apos;une sous-routine : %1</translation>
    </message>
    <message>
        <source>Inserts the closing brace that ends a subroutine: %1</source>
        <translation>Insère l&apos;accolade fermante qui termine une sous-routine : %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of a plain-text page: %1</source>
        <translation>Insère l&apos;en-tête CGI d&apos;une page de texte brut : %1</translation>
    </message>
    <message>
        <source>Inserts the CGI header of an HTML page: %1</source>
        <translation>Insère l&apos;en-tête CGI d&apos;une page HTML : %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Programmed By Zindle Developers</source>
        <translation>Programmé par Zindle Developers</translation>
    </message>
    <message>
        <source>Email: editor@example.org</source>
        <translation>Courriel : editor@example.org</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Only one FILE can be opened; %1 were given.</source>
        <translation>Un seul FICHIER peut être ouvert ; %1 ont été donnés.</translation>
    </message>
    <message>
        <source>The FILE name is empty.</source>
        <translation>Le nom du FICHIER est vide.</translation>
    </message>
    <message>
        <source>Not a line number: %1 (lines count from 1).</source>
        <translation>Pas un numéro de ligne : %1 (les lignes se comptent à partir de 1).</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]
Edit Perl CGI scripts; FILE, when given, is opened at start.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  +LINE          Open FILE with the caret at the start of line LINE.
  -style NAME    Use the Qt widget style NAME instead of the classic one.

FILE:LINE does as +LINE when FILE exists and no file is named FILE:LINE.
Qt&apos;s other options (-platform, -display, ...) are accepted too.
</source>
        <translation>Usage : %1 [options] [FICHIER]
Modifie des scripts CGI en Perl ; FICHIER, s&apos;il est donné, est ouvert au démarrage.

Options :
  -h, --help     Afficher cette aide et quitter.
  -v, --version  Afficher la version et quitter.
  +LIGNE         Ouvrir FICHIER, le point d&apos;insertion au début de la ligne LIGNE.
  -style NOM     Utiliser le style Qt NOM au lieu du style classique.

FICHIER:LIGNE équivaut à +LIGNE si FICHIER existe
et qu&apos;aucun fichier ne s&apos;appelle FICHIER:LIGNE.
Les autres options de Qt (-platform, -display, ...) sont aussi acceptées.
</translation>
    </message>
</context>
<context>
    <name>app::QtMessages</name>
    <message>
        <source>The window could not be built: no display could be reached.</source>
        <translation>La fenêtre n&apos;a pas pu être créée : aucun affichage n&apos;a pu être atteint.</translation>
    </message>
</context>
<context>
    <name>platform::LeftoverBackups</name>
    <message>
        <source>A backup left by an interrupted save of %1 exists: %2. It holds the file&apos;s bytes from before that save; copy it over the file to get them back, or delete it.</source>
        <translation>Une sauvegarde laissée par un enregistrement interrompu de %1 existe : %2. Elle contient les octets du fichier d&apos;avant cet enregistrement ; copiez-la par-dessus le fichier pour les récupérer, ou supprimez-la.</translation>
    </message>
    <message>
        <source>Backups left by interrupted saves of %1 exist:
%2Each holds the file&apos;s bytes from before its save; copy the one you want over the file to get them back, or delete them.</source>
        <translation>Des sauvegardes laissées par des enregistrements interrompus de %1 existent :
%2Chacune contient les octets du fichier d&apos;avant son enregistrement ; copiez celle que vous voulez par-dessus le fichier pour les récupérer, ou supprimez-les.</translation>
    </message>
    <message>
        <source>An unfinished backup left by an interrupted save of %1 exists: %2. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted.</source>
        <translation>Une sauvegarde inachevée laissée par un enregistrement interrompu de %1 existe : %2. Cet enregistrement s&apos;est arrêté avant de modifier le fichier, et la copie peut être incomplète : ne la copiez pas par-dessus le fichier. Elle peut être supprimée.</translation>
    </message>
    <message>
        <source>Unfinished backups left by interrupted saves of %1 exist:
%2Those saves stopped before they changed the file, and the copies may be incomplete: do not copy them over the file. They can be deleted.</source>
        <translation>Des sauvegardes inachevées laissées par des enregistrements interrompus de %1 existent :
%2Ces enregistrements se sont arrêtés avant de modifier le fichier, et les copies peuvent être incomplètes : ne les copiez pas par-dessus le fichier. Elles peuvent être supprimées.</translation>
    </message>
    <message>
        <source>A new file left by an interrupted save of %1 exists: %2. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it.</source>
        <translation>Un nouveau fichier laissé par un enregistrement interrompu de %1 existe : %2. Il contient le texte que cet enregistrement écrivait, peut-être en partie seulement ; cet enregistrement n&apos;a pas modifié le fichier. Examinez-le, puis gardez-le ou supprimez-le.</translation>
    </message>
    <message>
        <source>New files left by interrupted saves of %1 exist:
%2Each holds the text its save was writing, perhaps only part of it; those saves did not change the file. Look at them, then keep them or delete them.</source>
        <translation>De nouveaux fichiers laissés par des enregistrements interrompus de %1 existent :
%2Chacun contient le texte que son enregistrement écrivait, peut-être en partie seulement ; ces enregistrements n&apos;ont pas modifié le fichier. Examinez-les, puis gardez-les ou supprimez-les.</translation>
    </message>
</context>
<context>
    <name>platform::TApplication</name>
    <message>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <translation>Exception %1 dans le module %2 à %3.
%4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
</context>
<context>
    <name>platform::TFindDialog</name>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>&amp;Mot entier uniquement</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>platform::TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>C&amp;ouleur :</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>platform::TOpenDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
</context>
<context>
    <name>platform::TSaveDialog</name>
    <message>
        <source>&amp;Read only</source>
        <translation>&amp;Lecture seule</translation>
    </message>
</context>
<context>
    <name>platform::failure_report</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>platform::file_errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Le texte dépasse la capacité de la zone de texte</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
</context>
</TS>
