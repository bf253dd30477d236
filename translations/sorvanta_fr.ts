<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Lottery analysis and line building</source>
        <translation>Analyse de loteries et génération de combinaisons</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Vandor Software</source>
        <translation>Vandor Software</translation>
    </message>
    <message>
        <source>Loading your lotteries…</source>
        <translation>Chargement de vos loteries…</translation>
    </message>
</context>
<context>
    <name>CKelLoadsets</name>
    <message>
        <source>Loading Winning Sets</source>
        <translation>Chargement des ensembles gagnants</translation>
    </message>
    <message>
        <source>Checking draw</source>
        <translation>Vérification du tirage</translation>
    </message>
    <message>
        <source>Analysing Lines</source>
        <translation>Analyse des combinaisons</translation>
    </message>
    <message>
        <source>Counting line</source>
        <translation>Décompte de la combinaison</translation>
    </message>
</context>
<context>
    <name>CheckLines</name>
    <message>
        <source>%d entries selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Odd - Even</source>
        <translation>Impairs - Pairs</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Bas - Hauts</translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation>Extérieurs - Intérieurs</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutifs</translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation>Étendue des numéros</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Somme des numéros</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Dernier chiffre</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Somme des chiffres</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Avec le dernier tirage</translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation>Nombres premiers</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <translation>Nombres chanceux</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <extracomment>The gap between the first and the second number of a line (spacing filters).</extracomment>
        <translation>1er au 2e</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2e au 3e</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3e au 4e</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4e au 5e</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5e au 6e</translation>
    </message>
    <message>
        <source>Bankers</source>
        <extracomment>Numbers every entry must hold.</extracomment>
        <translation>Numéros fixes</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Ensembles de numéros</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Paires de numéros</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Triplets de numéros</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Filtre d&apos;historique</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Numéros complémentaires</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtres de groupe</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Filtres de numéros</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtres d&apos;espacement</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Filtres personnalisés</translation>
    </message>
    <message>
        <source>%1 Horizontal</source>
        <extracomment>A grid filter: the numbers by the row of a coupon of %1 columns they stand in.</extracomment>
        <translation>%1 horizontal</translation>
    </message>
    <message>
        <source>%1 Vertical</source>
        <extracomment>A grid filter: the numbers by the column of a coupon of %1 rows they stand in.</extracomment>
        <translation>%1 vertical</translation>
    </message>
    <message>
        <source>%1 Diagonal A</source>
        <translation>%1 diagonale A</translation>
    </message>
    <message>
        <source>%1 Diagonal B</source>
        <translation>%1 diagonale B</translation>
    </message>
    <message>
        <source>Decades</source>
        <extracomment>A grid filter: the numbers by their ten (1-9, 10-19, ...).</extracomment>
        <translation>Dizaines</translation>
    </message>
    <message>
        <source>Dozens</source>
        <extracomment>A grid filter: the numbers by their dozen (1-12, 13-24, ...).</extracomment>
        <translation>Douzaines</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterSummary</name>
    <message>
        <source>%s Filters: %s</source>
        <translation>%s filtres&#xa0;: %s</translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation>- 1 tirage</translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation>- 1 jackpot</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- %s tirages</translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation>- %s jackpots</translation>
    </message>
    <message>
        <source>%s Lines:</source>
        <translation>%s combinaisons&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HistoryTransferCommands</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers de résultats (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Importer un fichier de résultats</translation>
    </message>
    <message>
        <source>Bonus Numbers File</source>
        <translation>Fichier des numéros complémentaires</translation>
    </message>
    <message numerus="yes">
        <source>%n draws were written to %1.</source>
        <translation>
            <numerusform>%n tirage a été écrit dans %1.</numerusform>
            <numerusform>%n tirages ont été écrits dans %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LineCommands</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loading Lines...</source>
        <translation>Chargement des combinaisons...</translation>
    </message>
    <message>
        <source>Reading the line sets....</source>
        <translation>Lecture des jeux de combinaisons....</translation>
    </message>
    <message>
        <source>Reading line set &quot;%1&quot;....</source>
        <translation>Lecture du jeu de combinaisons «&#xa0;%1&#xa0;»....</translation>
    </message>
    <message>
        <source>Saving Lines...</source>
        <translation>Enregistrement des combinaisons...</translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 lines....</source>
        <translation>
            <numerusform>Écriture de %1 combinaison....</numerusform>
            <numerusform>Écriture de %1 combinaisons....</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinePrinting</name>
    <message>
        <source>Print the lines of this list</source>
        <translation>Imprimer les combinaisons de cette liste</translation>
    </message>
    <message>
        <source>Printing is not available in this version</source>
        <translation>L&apos;impression n&apos;est pas disponible dans cette version</translation>
    </message>
</context>
<context>
    <name>LinesCsvExport</name>
    <message>
        <source>Exporting Lines...</source>
        <translation>Exportation des combinaisons...</translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 lines....</source>
        <translation>
            <numerusform>Écriture de %1 combinaison....</numerusform>
            <numerusform>Écriture de %1 combinaisons....</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LotteryCommands</name>
    <message>
        <source>No lottery of the data folder matches %1.</source>
        <translation>Aucune loterie du dossier de données ne correspond à %1.</translation>
    </message>
</context>
<context>
    <name>LotterySettings</name>
    <message>
        <source>All %d numbers correct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberedStrings</name>
    <message>
        <source>You cannot copy a file to itself.</source>
        <comment>7</comment>
        <translation>Impossible de copier un fichier sur lui-même.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <comment>8</comment>
        <translation>Une erreur inconnue a empêché une opération
sur un fichier d&apos;aboutir.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <comment>9</comment>
        <translation>Une erreur inconnue a empêché une opération
sur le fichier %s d&apos;aboutir.</translation>
    </message>
    <message>
        <source>Invalid file extension %s.</source>
        <comment>12</comment>
        <translation>Extension de fichier non valide&#xa0;: %s.</translation>
    </message>
    <message>
        <source>All Draws</source>
        <comment>22</comment>
        <translation>Tous les tirages</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <comment>27</comment>
        <translation>Vous avez indiqué que la loterie utilise des numéros complémentaires,
mais vous n&apos;avez choisi aucun rang gagnant
avec numéro complémentaire.
</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <comment>32</comment>
        <translation>Supprimer l&apos;entrée du %s&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter values up to 2,000,000,000.</source>
        <comment>34</comment>
        <translation>Veuillez saisir des valeurs jusqu&apos;à 2 000 000 000.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <comment>35</comment>
        <translation>Le même numéro ne peut pas être saisi deux fois.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <comment>36</comment>
        <translation>Veuillez saisir une date valide dans le format choisi.</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <comment>37</comment>
        <translation>Une entrée existe déjà pour le %s.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <comment>57</comment>
        <translation>Impossible d&apos;enregistrer des résultats antérieurs au 1er janvier 1960.</translation>
    </message>
    <message>
        <source>Filter sets (*.f??) |*.f??|History files (*.hst) |*.hst|lottery files (*.kel) |*.kel|Line files (KelLines.*) |KelLines.*||</source>
        <comment>60</comment>
        <translation>Jeux de filtres (*.f??) |*.f??|Fichiers d&apos;historique (*.hst) |*.hst|Fichiers de loterie (*.kel) |*.kel|Fichiers de combinaisons (KelLines.*) |KelLines.*||</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <comment>64</comment>
        <translation>Remplacer le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>With file:</source>
        <comment>65</comment>
        <translation>Par le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>only</source>
        <comment>74</comment>
        <translation>seulement</translation>
    </message>
    <message>
        <source>Select Draws</source>
        <comment>77</comment>
        <translation>Choisir les tirages</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <comment>88</comment>
        <translation>Confirmer le remplacement du fichier</translation>
    </message>
    <message>
        <source>Engaging this function will return the program from
&quot;Selected Draw&quot; mode to &quot;All Draws&quot;.

Do you want to continue anyway?</source>
        <comment>108</comment>
        <translation>Cette fonction fait passer le programme du mode
«&#xa0;Tirages choisis&#xa0;» au mode «&#xa0;Tous les tirages&#xa0;».

Voulez-vous continuer malgré tout&#xa0;?</translation>
    </message>
    <message>
        <source>Rollover</source>
        <comment>117</comment>
        <translation>Report</translation>
    </message>
    <message>
        <source>File %s has been copied to the Vandor working directory.</source>
        <comment>131</comment>
        <translation>Le fichier %s a été copié dans le dossier de travail de Vandor.</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <comment>132</comment>
        <translation>Le fichier %s a été copié vers %s.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <comment>134</comment>
        <translation>Ce nom de loterie est déjà utilisé.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <comment>135</comment>
        <translation>Veuillez saisir le nom de la loterie.</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <comment>143</comment>
        <translation>Les %d tirages</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <comment>144</comment>
        <translation>Les %3d derniers tirages</translation>
    </message>
    <message>
        <source>Please enter a currency sign.</source>
        <comment>177</comment>
        <translation>Veuillez saisir un symbole monétaire.</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <comment>185</comment>
        <translation>Dernier tirage</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <comment>186</comment>
        <translation>L&apos;année doit être saisie sur 4 chiffres.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <comment>188</comment>
        <translation>Le fichier d&apos;historique est endommagé.</translation>
    </message>
    <message>
        <source>No history data</source>
        <comment>197</comment>
        <translation>Aucun historique</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <comment>199</comment>
        <translation>Le fichier %s contient deux entrées pour

%s

Veuillez corriger cette erreur puis réessayer.</translation>
    </message>
    <message>
        <source>The name of a working file without the extension
must not be more than 8 characters long.

You should rename this file before transferring it into
the working directory.</source>
        <comment>221</comment>
        <translation>Le nom d&apos;un fichier de travail, sans l&apos;extension,
ne doit pas dépasser 8 caractères.

Renommez ce fichier avant de le transférer dans
le dossier de travail.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <comment>222</comment>
        <translation>Importer depuis un fichier texte</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <comment>224</comment>
        <translation>Impossible d&apos;ouvrir le fichier %s pour enregistrer les données de la loterie.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>225</comment>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unable to open mapi32.dll.</source>
        <comment>236</comment>
        <translation>Impossible d&apos;ouvrir mapi32.dll.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <comment>240</comment>
        <translation>Veuillez saisir le nom du fichier de loterie.</translation>
    </message>
    <message>
        <source>The lines held in file

%s

will be appended to any lines already held in file %s.</source>
        <comment>241</comment>
        <translation>Les combinaisons du fichier

%s

seront ajoutées à celles que contient déjà le fichier %s.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 b1

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1 is the bonus number.</source>
        <comment>242</comment>
        <translation>Les données de la loterie peuvent être importées d&apos;un fichier texte au format suivant&#xa0;:

%s%s n1 n2 n3 n4 n5 n6 b1

où %s est la date du tirage,
%sn1, n2... sont les numéros tirés
et b1 est le numéro complémentaire.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <comment>243</comment>
        <translation>Les données de la loterie peuvent être importées d&apos;un fichier texte au format suivant&#xa0;:

%s%s n1 n2 n3 n4 n5 n6

où %s est la date du tirage,
%set n1, n2... sont les numéros tirés.</translation>
    </message>
    <message>
        <source>The line sets in file %s
have been copied to file %s.</source>
        <comment>244</comment>
        <translation>Les jeux de combinaisons du fichier %s
ont été copiés dans le fichier %s.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 b1 b2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1, b2 are the bonus numbers.</source>
        <comment>245</comment>
        <translation>Les données de la loterie peuvent être importées d&apos;un fichier texte au format suivant&#xa0;:

%s%s n1 n2 n3 n4 n5 n6 b1 b2

où %s est la date du tirage,
%sn1, n2... sont les numéros tirés
et b1, b2 sont les numéros complémentaires.</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <comment>246</comment>
        <translation>Données importées pour %d tirages.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 b1

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1 is the bonus number.</source>
        <comment>247</comment>
        <translation>Les données de la loterie peuvent être importées d&apos;un fichier texte au format suivant&#xa0;:

%s%s n1 n2 n3 n4 n5 b1

où %s est la date du tirage,
%sn1, n2... sont les numéros tirés
et b1 est le numéro complémentaire.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <comment>249</comment>
        <translation>Les données de la loterie peuvent être importées d&apos;un fichier texte au format suivant&#xa0;:

%s%s n1 n2 n3 n4 n5

où %s est la date du tirage,
%set n1, n2... sont les numéros tirés.</translation>
    </message>
    <message>
        <source>d is the daily draw number,
</source>
        <comment>253</comment>
        <translation>d est le numéro du tirage du jour,
</translation>
    </message>
    <message>
        <source>Vandor cannot find any lottery files. Try running
the program when an internet connection is present
to download new lottery files. If the problem
persists please contact Vandor Software Ltd.</source>
        <comment>258</comment>
        <translation>Vandor ne trouve aucun fichier de loterie. Relancez
le programme avec une connexion Internet pour
télécharger de nouveaux fichiers de loterie. Si le
problème persiste, contactez Vandor Software Ltd.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>263</comment>
        <translation>La ligne&#xa0;:

%s
a une date non valide et sera ignorée.
Choisissez OK pour continuer ou Annuler pour arrêter l&apos;importation.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>264</comment>
        <translation>La ligne&#xa0;:

%s
contient des numéros non valides et sera ignorée.
Choisissez OK pour continuer ou Annuler pour arrêter l&apos;importation.</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <comment>269</comment>
        <translation>Vous ne pouvez pas saisir de résultat pour une date future.</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <comment>272</comment>
        <translation>Veuillez saisir une valeur valide pour cette loterie.</translation>
    </message>
    <message>
        <source>The data held in the file %s is corrupt or is not supported in this version.
The file will be deleted and a fresh copy can be obtained by selecting
&apos;Download Lottery Data&apos; &apos;New Lotteries&apos; in the File menu.</source>
        <comment>273</comment>
        <translation>Les données du fichier %s sont endommagées ou ne sont pas prises en charge par cette version.
Le fichier sera supprimé&#xa0;; vous pourrez en obtenir une nouvelle copie avec
«&#xa0;Télécharger les données de loterie&#xa0;» «&#xa0;Nouvelles loteries&#xa0;» dans le menu Fichier.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>276</comment>
        <translation>La ligne&#xa0;:

%s
contient des montants de gains non valides et sera ignorée.
Choisissez OK pour continuer ou Annuler pour arrêter l&apos;importation.</translation>
    </message>
    <message>
        <source>Import Working File</source>
        <comment>277</comment>
        <translation>Importer un fichier de travail</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <comment>278</comment>
        <translation>Enregistrer le fichier de travail sous</translation>
    </message>
    <message>
        <source>Winning filters for this lottery will be calculated using
the last %d draws. This calculation could take a
long time to perform.

Do you want to reset the basis for this calculation
to the last 50 draws?</source>
        <comment>286</comment>
        <translation>Les filtres gagnants de cette loterie seront calculés sur
les %d derniers tirages. Ce calcul peut prendre
beaucoup de temps.

Voulez-vous ramener la base de ce calcul
aux 50 derniers tirages&#xa0;?</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 b1 b2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1, b2 are the bonus numbers.</source>
        <comment>305</comment>
        <translation>Les données de la loterie peuvent être importées d&apos;un fichier texte au format suivant&#xa0;:

%s%s n1 n2 n3 n4 n5 b1 b2

où %s est la date du tirage,
%sn1, n2... sont les numéros tirés
et b1, b2 sont les numéros complémentaires.</translation>
    </message>
    <message>
        <source>Error initialising Vandor</source>
        <comment>307</comment>
        <translation>Erreur au démarrage de Vandor</translation>
    </message>
    <message>
        <source>	Sorry - no messages at present. Please try later.</source>
        <comment>308</comment>
        <translation>	Désolé, aucun message pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <comment>310</comment>
        <translation>Erreur de fichier&#xa0;: %s</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <comment>311</comment>
        <translation>%s&#xa0;: erreur de fichier&#xa0;: %s</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <comment>328</comment>
        <translation>Le serveur ne répond plus depuis 30 secondes.
Il est peut-être occupé. Vous pouvez attendre
sa réponse, ou quitter le programme et réessayer plus tard.

Choisissez Oui pour quitter maintenant.</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <comment>355</comment>
        <translation>%d boules + 2 complémentaires, %d numéros</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <comment>356</comment>
        <translation>%d boules + 1 complémentaire, %d numéros</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <comment>357</comment>
        <translation>%d boules, %d numéros</translation>
    </message>
</context>
<context>
    <name>OnlineCommands</name>
    <message>
        <source>Vandor Support.</source>
        <translation>Assistance Vandor.</translation>
    </message>
    <message>
        <source>The mail program (xdg-email) could not be started.</source>
        <translation>Le programme de messagerie (xdg-email) n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>No update server is set now: the program works offline.</source>
        <translation>Aucun serveur de mise à jour n&apos;est défini&#xa0;: le programme fonctionne hors ligne.</translation>
    </message>
    <message>
        <source>The update server is now %1. New lotteries are fetched at the next start, new draws whenever a lottery is opened.</source>
        <translation>Le serveur de mise à jour est maintenant %1. Les nouvelles loteries sont récupérées au prochain démarrage, les nouveaux tirages à chaque ouverture d&apos;une loterie.</translation>
    </message>
</context>
<context>
    <name>PredictCommands</name>
    <message>
        <source>Winning Filters</source>
        <translation>Filtres gagnants</translation>
    </message>
    <message>
        <source>Searching the winning filter sets</source>
        <translation>Recherche des jeux de filtres gagnants</translation>
    </message>
    <message>
        <source>Back-test</source>
        <translation>Test rétrospectif</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Prédiction en un clic</translation>
    </message>
    <message numerus="yes">
        <source>One Click Prediction found no lines to play: the filter stages left %n lines.</source>
        <translation>
            <numerusform>La prédiction en un clic n&apos;a trouvé aucune combinaison à jouer&#xa0;: les étapes de filtrage ont laissé %n combinaison.</numerusform>
            <numerusform>La prédiction en un clic n&apos;a trouvé aucune combinaison à jouer&#xa0;: les étapes de filtrage ont laissé %n combinaisons.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select a winning filters set and click
&quot;Load Filters&quot;.</source>
        <translation>Choisissez un jeu de filtres gagnants et cliquez sur
«&#xa0;Charger les filtres&#xa0;».</translation>
    </message>
    <message>
        <source>Select another set, click &quot;Load Filters&quot;
and &quot;Add&quot;, then click &quot;Close&quot;.</source>
        <translation>Choisissez un autre jeu, cliquez sur «&#xa0;Charger les filtres&#xa0;»
et «&#xa0;Ajouter&#xa0;», puis sur «&#xa0;Fermer&#xa0;».</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at
least&quot; controls to specify how many of your selected numbers
to include in your entries.</source>
        <translation>Choisissez des numéros à la souris. Réglez «&#xa0;Inclure au plus ..
et au moins&#xa0;» pour indiquer combien de vos numéros choisis
vos combinaisons doivent contenir.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click
&quot;Load Set&quot; and close this dialog box. Set the &quot;Include ..
at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>Cliquez sur «&#xa0;Ensemble suivant&#xa0;» et «&#xa0;Ensembles gagnants&#xa0;». Choisissez un
ensemble, cliquez sur «&#xa0;Charger l&apos;ensemble&#xa0;» et fermez cette boîte. Réglez
«&#xa0;Inclure au plus .. et au moins&#xa0;» sur 6 - 2 et cliquez sur «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Use the mouse to select bonus balls to include in your entries and click &quot;OK&quot;, or click &quot;Cancel&quot; to select all balls.</source>
        <translation>Choisissez à la souris les numéros complémentaires à inclure dans vos combinaisons et cliquez sur «&#xa0;OK&#xa0;», ou cliquez sur «&#xa0;Annuler&#xa0;» pour les prendre tous.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PDF file</source>
        <translation>fichier PDF</translation>
    </message>
    <message>
        <source>the print queue</source>
        <translation>la file d&apos;impression</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>l&apos;imprimante</translation>
    </message>
    <message>
        <source>Printout</source>
        <extracomment>The name proposed for a print file when the document has no title.</extracomment>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Printer test page</source>
        <translation>Page de test de l&apos;imprimante</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <extracomment>The print preview&apos;s caption: %1 is the document&apos;s title.</extracomment>
        <translation>%1&#xa0;: 1 page</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages</source>
        <extracomment>The print preview&apos;s caption: %1 is the document&apos;s title, %n the number of pages (more than one).</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n page</numerusform>
            <numerusform>%1&#xa0;: %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source> (the first %1 are shown)</source>
        <translation> (les %1 premières sont affichées)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
</context>
<context>
    <name>ReductionTexts</name>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum List - %d Correct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPrizes</name>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished">Jackpot</translation>
    </message>
</context>
<context>
    <name>SaveFileTypes</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>StatsView</name>
    <message>
        <source>Group Statistics</source>
        <translation>Statistiques de groupe</translation>
    </message>
    <message>
        <source>Winning Numbers</source>
        <translation>Numéros gagnants</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Statistiques des tirages</translation>
    </message>
    <message>
        <source>Winning Pairs</source>
        <translation>Paires gagnantes</translation>
    </message>
    <message>
        <source>Winning Triads</source>
        <translation>Triplets gagnants</translation>
    </message>
    <message>
        <source>Times Drawn</source>
        <translation>Nombre de sorties</translation>
    </message>
    <message>
        <source>Draw Intervals</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>There are no draws on file for this lottery yet. The statistics need past draws:</source>
        <translation>Cette loterie n&apos;a encore aucun tirage enregistré. Les statistiques ont besoin des tirages passés&#xa0;:</translation>
    </message>
    <message>
        <source>Analysis &gt; History, then Add Line: type in the draws one by one.</source>
        <translation>Analyse &gt; Historique, puis Ajouter&#xa0;: saisissez les tirages un par un.</translation>
    </message>
    <message>
        <source>Analysis &gt; Import History Data: read past draws from a text file.</source>
        <translation>Analyse &gt; Importer l&apos;historique&#xa0;: lisez les tirages passés dans un fichier texte.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UpdateDraws</name>
    <message>
        <source> Lottery Settings &gt; Results Source gives the lottery&apos;s sources.</source>
        <translation> Paramètres de la loterie &gt; Source des résultats donne les sources de la loterie.</translation>
    </message>
</context>
<context>
    <name>WinningChart</name>
    <message>
        <source>Last %d to %d draws.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %d draws ago.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinningLineEditor</name>
    <message>
        <source>MM/DD/YYYY</source>
        <extracomment>How a date is typed (month, day, year); a hint in an empty date box.</extracomment>
        <translation>MM/JJ/AAAA</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>JJ/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>WinningSets</name>
    <message>
        <source>Winning Number Sets (Last %d Draws)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingFileCommands</name>
    <message>
        <source>Working files (*.%1);;All files (*)</source>
        <translation>Fichiers de travail (*.%1);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta-cli</name>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (voir --help)</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <translation>erreur interne&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot prepare the data folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; try again when it has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock the data folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no lottery chosen: give one with -l STEM (see &apos;sorvanta-cli lotteries&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (a copy or a renamed file); rename it or remove it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a lottery file (shorter than a lottery record)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the lottery record is corrupt or not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a file of the program&apos;s data folder; write to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no line set titled &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a lottery with highest number %2 cannot be filtered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --filters FILE --set TITLE or --filter-text FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--filters needs --set TITLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --out FILE --out-title T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out-title: a title may only hold characters of code page 1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out-title: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the previous line set has no lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this lottery cannot be filtered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --out FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either -l STEM or --highest and --balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--balls must be 5 or 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same number cannot be given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--bonus-set needs bonus balls (--bonus 1 or 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--name: at most 49 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--currency: at most 2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--prizes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one of --pairs and --triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lottery draws no bonus balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ball is for the numbers chart only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lines and --title name the line set to analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line set has no bonus chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--range is for the chart of the draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished">Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>give one of --winning and --hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; nothing was changed by them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the news could not be read from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a valid filter set for this lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --filters FILE --set TITLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history holds fewer than 2 draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--draws must be between 2 and 300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--status must be cold, neutral, overdue or long-overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history must hold more than 5 draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--overdue must be between -50 and 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the filter set selects no group filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--title must have 1 to 50 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out needs --out-title TITLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the filter stages left no lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--method must be one-click, hot-cold or winning-filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lines and --title name the line set to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ranges: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one of --standard and --optimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lines and --title go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 applies to --standard only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keep-level applies to --optimum only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from-all and --from-list go with --improve or --improve-steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from-all and --from-list exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keep-level and --improve exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keep-level must be 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The history is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a valid filter set for this lottery%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no filter set &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; is not valid for the current lottery%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--mode %1 needs --lines LINEFILE --title T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: line set &quot;%2&quot; has no lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; selects no filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line of this lottery has %1 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numbers run from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; history unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the hot number sets were made for another lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update server %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; is not valid for the current lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pass: %1 is not between 0 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target %1 is not offered for this list (see the ranges)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--positions %1: give A-B, draw positions with 1 = the newest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the lottery has no coupon layout (Lottery Settings, Coupon Layout), or the line set is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: line set &quot;%2&quot; is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a line set titled &quot;%2&quot; already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date-format %1: use d/m/y, m/d/y, y-m-d or yyyymmdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (see --dry-run; give --columns or --date-format) The history is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--source %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (sorvanta-cli -l %2 sources set URL, or history fetch --source URL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a results source of %2 (sorvanta-cli -l %3 sources show)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--highest %1: not an allowed highest number (25, 26, 28, 30 to 56, 59, 60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2: %3; import cancelled, history unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ball must lie in 0..%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the limits must satisfy 0 &lt;= --at-least &lt;= --no-more-than &lt;= %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no update server: give --server URL or set the desktop program&apos;s update server (Settings/UpdateServer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--positions %1: the history holds %2 draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keep-level must be 1..%1: the levels recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--improve, --improve-steps, --from-all and --from-list apply to --optimum only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--improve and --improve-steps must not be negative, --improve-threads at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--correct must be 2..%1, --entries one of 1, 2, 3, 5, 10 and --passes at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: not a date (use YYYY-MM-DD)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::AboutBox</name>
    <message>
        <source>About Sorvanta</source>
        <translation>À propos de Sorvanta</translation>
    </message>
    <message>
        <source>&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Lottery analysis and line building for 5- and 6-ball lotteries: draw histories, statistics, filters, reduced line sets and printing on play slips.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Vandor Software. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Data folder:&lt;br&gt;%2&lt;/small&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Analyse de loteries et génération de combinaisons pour les loteries à 5 et 6 boules&#xa0;: historiques des tirages, statistiques, filtres, listes réduites et impression sur bulletins.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Vandor Software. Tous droits réservés.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Dossier de données&#xa0;:&lt;br&gt;%2&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelAbort</name>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>to &apos;%1&apos; on &apos;%2&apos;.</source>
        <translation>vers «&#xa0;%1&#xa0;» sur «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling after this page...</source>
        <translation>Annulation après cette page...</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelAdvBuild</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Logical Equivalent</source>
        <translation>Équivalent logique</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Options avancées de génération</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Fonder la liste de combinaisons sur les filtres en cours</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Combiner la nouvelle liste avec les combinaisons en mémoire</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>Génération &amp;normale</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Lancer une génération normale.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>&amp;Lister les combinaisons rejetées par les filtres</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Lister toutes les combinaisons rejetées par les filtres en cours.</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>&amp;Appliquer les filtres à la liste en cours seulement</translation>
    </message>
    <message>
        <source>Apply filters to the lines in the current list only,
rather than all possible lines.</source>
        <translation>Appliquer les filtres aux seules combinaisons de la liste en cours,
au lieu de toutes les combinaisons possibles.</translation>
    </message>
    <message>
        <source>List 1 AND List 2</source>
        <translation>Liste 1 ET Liste 2</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>Ajouter les combinaisons &amp;précédentes à la liste générée</translation>
    </message>
    <message>
        <source>Execute a normal build and add the lines
in the current list.</source>
        <translation>Lancer une génération normale et ajouter les combinaisons
de la liste en cours.</translation>
    </message>
    <message>
        <source>List 1 OR List 2</source>
        <translation>Liste 1 OU Liste 2</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>&amp;Exclure les combinaisons communes de la génération</translation>
    </message>
    <message>
        <source>Add new list to previous list but exclude any
lines common to both lists.</source>
        <translation>Ajouter la nouvelle liste à la précédente, en excluant
les combinaisons communes aux deux listes.</translation>
    </message>
    <message>
        <source>List 1 XOR List 2</source>
        <translation>Liste 1 OU EXCLUSIF Liste 2</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBacktest</name>
    <message>
        <source>Back-test</source>
        <translation>Test rétrospectif</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Each of the last draws is predicted from the draws before it, next to as many random lines.</source>
        <translation>Chacun des derniers tirages est prédit à partir des tirages qui le précèdent, à côté d&apos;autant de combinaisons au hasard.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Last draws:</source>
        <translation>Derniers tirages&#xa0;:</translation>
    </message>
    <message>
        <source>One Click target (correct):</source>
        <translation>Objectif en un clic (bons numéros)&#xa0;:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBuild</name>
    <message>
        <source>Building Lines...</source>
        <translation>Génération des combinaisons...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %1 lottery lines....</source>
        <translation>
            <numerusform>Vérification de %1 combinaison....</numerusform>
            <numerusform>Vérification de %1 combinaisons....</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>Combinaison vérifiée&#xa0;:</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Combinaisons retenues&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>&amp;Arrêter la génération</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBuildOpt</name>
    <message>
        <source>Build Options</source>
        <translation>Options de génération</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Activer les options avancées de génération</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtres de groupe</translation>
    </message>
    <message>
        <source>Set Pass Filters</source>
        <translation>Définir les filtres à passer</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Tous (%1)</translation>
    </message>
    <message>
        <source>&amp;Threads:</source>
        <translation>&amp;Fils d&apos;exécution&#xa0;:</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Ensembles de numéros</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>N&apos;accepter &amp;que les combinaisons qui passent tous les ensembles</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Acce&amp;pter les combinaisons qui échouent à au plus</translation>
    </message>
    <message>
        <source>number sets from %1</source>
        <translation>ensembles de numéros sur %1</translation>
    </message>
    <message>
        <source>Some pass filters currently selected</source>
        <translation>Des filtres à passer sont choisis</translation>
    </message>
    <message>
        <source>No pass filters currently selected</source>
        <translation>Aucun filtre à passer n&apos;est choisi</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>et au moins</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCoupon</name>
    <message>
        <source>Print Lines</source>
        <translation>Imprimer les combinaisons</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>Voulez-vous imprimer les combinaisons au format texte,
ou directement sur des bulletins&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Bulletin</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>Format &amp;texte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponGrid</name>
    <message>
        <source>Fill from Grid</source>
        <translation>Remplir d&apos;après le quadrillage</translation>
    </message>
    <message>
        <source>Measure the centres of two boxes of the first board, in units of 0.1 mm
from the slip&apos;s top left corner: number 1&apos;s box and the box in the
opposite corner of the grid (its last box, even where it holds no
number). Every other box is worked out from them.</source>
        <translation>Mesurez le centre de deux cases de la première grille, en dixièmes de mm
depuis le coin supérieur gauche du bulletin&#xa0;: la case du numéro 1 et la
case du coin opposé du quadrillage (sa dernière case, même si elle ne porte
aucun numéro). Toutes les autres cases en sont déduites.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Numéros complémentaires</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Boards per coupon:</source>
        <translation>Grilles par bulletin&#xa0;:</translation>
    </message>
    <message>
        <source>Offset to the next board:</source>
        <translation>Décalage jusqu&apos;à la grille suivante&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Across the rows</source>
        <translation>Par lignes</translation>
    </message>
    <message>
        <source>Down the columns</source>
        <translation>Par colonnes</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>rows by</source>
        <translation>lignes sur</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colonnes</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Quadrillage&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Sens des numéros&#xa0;:</translation>
    </message>
    <message>
        <source>Number 1 at the:</source>
        <translation>Numéro 1 placé&#xa0;:</translation>
    </message>
    <message>
        <source>Centre of the first box:</source>
        <translation>Centre de la première case&#xa0;:</translation>
    </message>
    <message>
        <source>Centre of the last box:</source>
        <translation>Centre de la dernière case&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponLayout</name>
    <message>
        <source>Coupon Layout</source>
        <translation>Disposition du bulletin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponSetup</name>
    <message>
        <source>Coupon Layout</source>
        <translation>Disposition du bulletin</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm. Measure your own coupon and enter
where each number&apos;s box lies; lotteries without a layout print as text.</source>
        <translation>Dimensions du bulletin en dixièmes de mm. Mesurez votre bulletin et saisissez
la position de la case de chaque numéro&#xa0;; sans disposition, on imprime en texte.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Coordonnées des numéros dans chaque grille</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Saisissez les coordonnées au format x, y. Cochez les numéros
situés sur le bord extérieur de la disposition du bulletin.</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordonnées des grilles</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>Grille &amp;principale</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>Numéros &amp;complémentaires</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Imprimer le numéro du bulletin</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Coupon size:</source>
        <translation>Taille du bulletin&#xa0;:</translation>
    </message>
    <message>
        <source>Top left margins:</source>
        <translation>Marges en haut à gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Boards per coupon:</source>
        <translation>Grilles par bulletin&#xa0;:</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Impression des combinaisons</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Pavé plein</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>ou caractère</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Numéro du bulletin</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Fill from &amp;grid…</source>
        <translation>Remplir d&apos;après le &amp;quadrillage…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDisplayLotteries</name>
    <message>
        <source>Lotteries Added</source>
        <translation>Loteries ajoutées</translation>
    </message>
    <message>
        <source>New lotterie(s) have been added to Vandor. Select</source>
        <translation>De nouvelles loteries ont été ajoutées à Vandor. Choisissez</translation>
    </message>
    <message>
        <source>&quot;Open Lottery&quot; in the File menu to view them.</source>
        <translation>«&#xa0;Ouvrir une loterie&#xa0;» dans le menu Fichier pour les voir.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDlg</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDownload</name>
    <message>
        <source>Downloading Lottery Data</source>
        <translation>Téléchargement des données de loterie</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>Lecture des données de la loterie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDupdate</name>
    <message>
        <source>Duplicate Date</source>
        <translation>Date en double</translation>
    </message>
    <message>
        <source>An entry for</source>
        <translation>Une entrée pour le</translation>
    </message>
    <message>
        <source>already exists.</source>
        <translation>existe déjà.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelEntry</name>
    <message>
        <source>Lottery Entry</source>
        <translation>Saisie d&apos;une combinaison</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Combinaison&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelFiletype</name>
    <message>
        <source>File to Copy</source>
        <translation>Fichier à copier</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>Fichier de &amp;filtres</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>Fichier d&apos;&amp;historique</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>Fichier de &amp;loterie</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>Fichier de &amp;combinaisons</translation>
    </message>
    <message>
        <source>Copy which kind of file?</source>
        <translation>Quel type de fichier copier&#xa0;?</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelFilt</name>
    <message>
        <source>&amp;Build Lines</source>
        <extracomment>The buttons of the Filters window; each also answers its plain key (B, V, D, R, P, O, C, A, E) whatever letter the translation underlines.</extracomment>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>&amp;Voir les combinaisons</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>One &amp;Click Prediction</source>
        <translation>Prédiction en un &amp;clic</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Enlever</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Prédiction en un clic</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtres d&apos;espacement</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGetPair</name>
    <message>
        <source>Add a Number Triad</source>
        <translation>Ajouter un triplet de numéros</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Ajouter une paire de numéros</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGetfile</name>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGpEx</name>
    <message>
        <source>Group Filter Examples</source>
        <translation>Exemples de filtres de groupe</translation>
    </message>
    <message>
        <source>Odd - Even 3-3: entries with three odd and three even numbers.

Low - High 2-4: two numbers from the lower half of the range and four from the upper half.

Sum of Line 121-160: the six numbers add up to between 121 and 160.

Consecutive 1 pair: exactly two of the numbers follow each other, as 17 18.

With Last Draw 1: one number of the entry was drawn in the latest draw.</source>
        <translation>Impairs - Pairs 3-3&#xa0;: combinaisons de trois numéros impairs et trois pairs.

Bas - Hauts 2-4&#xa0;: deux numéros de la moitié basse de la plage et quatre de la moitié haute.

Somme des numéros 121-160&#xa0;: la somme des six numéros est comprise entre 121 et 160.

Consécutifs 1 paire&#xa0;: exactement deux des numéros se suivent, comme 17 18.

Avec le dernier tirage 1&#xa0;: un numéro de la combinaison est sorti au dernier tirage.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGroupFilters</name>
    <message>
        <source>Group Filters</source>
        <translation>Filtres de groupe</translation>
    </message>
    <message>
        <source>Group filters can be loaded from the Winning Filters tool,
which lists the sets of group filters that would have won
the most jackpots in recent draws.

Or they can be made from hot and cold filters: every group
that is cold, neutral, overdue or long overdue now.</source>
        <translation>Les filtres de groupe peuvent être chargés depuis l&apos;outil Filtres gagnants,
qui liste les jeux de filtres de groupe qui auraient remporté
le plus de jackpots lors des derniers tirages.

Ou bien ils peuvent venir des filtres chauds et froids&#xa0;: chaque groupe
actuellement froid, neutre, en retard ou très en retard.</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>Filtres &amp;chauds/froids</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>Filtres &amp;gagnants</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGroups</name>
    <message>
        <source>Long overdue</source>
        <translation>Très en retard</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Dernier tirage</translation>
    </message>
    <message>
        <source>Space filter - %1</source>
        <translation>Filtre d&apos;espacement - %1</translation>
    </message>
    <message>
        <source>User defined - %1</source>
        <translation>Personnalisé - %1</translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation>Dernier tirage&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>&amp;Modifier les filtres</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHist</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Combinaison</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>History - %1</source>
        <extracomment>The window title; %1 is the lottery&apos;s name.</extracomment>
        <translation>Historique - %1</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalyser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistDownload</name>
    <message>
        <source>Updating History Data</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Reading history data for lottery: -</source>
        <translation>Lecture de l&apos;historique de la loterie&#xa0;: -</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistDownloadDone</name>
    <message>
        <source>new draws have been added to your history file.</source>
        <translation>nouveaux tirages ont été ajoutés à votre fichier d&apos;historique.</translation>
    </message>
    <message>
        <source>Please check your paid coupons against the official results of the lottery organiser: only they decide which coupons win.</source>
        <translation>Vérifiez vos bulletins validés avec les résultats officiels de l&apos;opérateur de la loterie&#xa0;: eux seuls font foi pour les gains.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistFilt</name>
    <message>
        <source>History Filter</source>
        <translation>Filtre d&apos;historique</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>n&apos;accepter que</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>les combinaisons qui ont</translation>
    </message>
    <message>
        <source>numbers in the %1 currently selected draws.</source>
        <translation>numéros communs avec les %1 tirages choisis.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHotCold</name>
    <message>
        <source>Hot and Cold Filters</source>
        <translation>Filtres chauds et froids</translation>
    </message>
    <message>
        <source>&amp;Cold Filters</source>
        <translation>Filtres &amp;froids</translation>
    </message>
    <message>
        <source>&amp;Neutral Filters</source>
        <translation>Filtres &amp;neutres</translation>
    </message>
    <message>
        <source>&amp;Overdue Filters</source>
        <translation>Filtres en &amp;retard</translation>
    </message>
    <message>
        <source>&amp;Long Overdue</source>
        <translation>&amp;Très en retard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Define overdue filters</source>
        <translation>Définir les filtres en retard</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter
was last drawn, then it is &apos;Overdue&apos;
if N is greater than expected by:</source>
        <translation>Si N tirages ont eu lieu depuis la dernière
sortie d&apos;un filtre, il est «&#xa0;en retard&#xa0;»
quand N dépasse la valeur attendue de&#xa0;:</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>pour cent.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelImprove</name>
    <message>
        <source>Improve the List - %1 Correct</source>
        <translation>Améliorer la liste - %1 bons numéros</translation>
    </message>
    <message>
        <source>Searches for a shorter list in which every line of the full list
still has at least %1 numbers in common with one line.</source>
        <translation>Cherche une liste plus courte où chaque combinaison de la liste complète
a encore au moins %1 numéros en commun avec une combinaison.</translation>
    </message>
    <message>
        <source>&amp;Only lines of the full list</source>
        <translation>&amp;Seulement des combinaisons de la liste complète</translation>
    </message>
    <message>
        <source>The shorter list takes its lines from the full list only; otherwise any combination of the lottery may be used</source>
        <translation>La liste plus courte ne prend ses combinaisons que dans la liste complète&#xa0;; sinon, toute combinaison de la loterie peut servir</translation>
    </message>
    <message>
        <source>Time to search:</source>
        <translation>Durée de la recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Lines in the reduced list:</source>
        <translation>Combinaisons de la liste réduite&#xa0;:</translation>
    </message>
    <message>
        <source>Shortest list so far:</source>
        <translation>Liste la plus courte à ce stade&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLan</name>
    <message>
        <source>Line Analyser</source>
        <translation>Analyseur de combinaisons</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>Combinaison au &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Charger les filtres</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Type a line, or draw a random one, and load the filters it falls into.</source>
        <translation>Saisissez une combinaison, ou tirez-en une au hasard, et chargez les filtres auxquels elle correspond.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLineEdit</name>
    <message>
        <source>Line Editor</source>
        <translation>Éditeur de combinaisons</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>Tout s&amp;upprimer</translation>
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
        <source>C&amp;heck Lines</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>Charger l&apos;&amp;historique</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Nombre de combinaisons&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLineFormat</name>
    <message>
        <source>Select Line Format</source>
        <translation>Choisir le format des combinaisons</translation>
    </message>
    <message>
        <source>Line format</source>
        <translation>Format des combinaisons</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Séparés par des &amp;virgules</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Séparés par des &amp;tirets</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Séparés par des &amp;espaces</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelList</name>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Combinaisons choisies</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>&amp;Vérifier les combinaisons</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>&amp;Trier la liste</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>E&amp;xporter en CSV</translation>
    </message>
    <message>
        <source>Write the selected lines (all of them when none is selected) to a CSV file</source>
        <translation>Écrire les combinaisons sélectionnées (toutes si aucune ne l&apos;est) dans un fichier CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Gagnants par combinaison sur les</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>derniers tirages</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Attendu&#xa0;:</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelMinWin</name>
    <message>
        <source>Lines found so far:</source>
        <translation>Combinaisons trouvées à ce stade&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNewLines</name>
    <message>
        <source>Load Lines</source>
        <translation>Charger des combinaisons</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNotConnected</name>
    <message>
        <source>Internet connection not found</source>
        <translation>Aucune connexion Internet</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNumEx</name>
    <message>
        <source>Number Filter Examples</source>
        <translation>Exemples de filtres de numéros</translation>
    </message>
    <message>
        <source>Bankers: numbers every entry must hold, for example 7 and 23.

Number Sets: a set such as 1 4 9 16 25 36 49 with &apos;include at least 1 and at most 2&apos; keeps the entries that hold one or two of them.

Number Pairs: the pairs drawn together most often; keep the entries holding at least one of them.

History Filter: reject the entries that share five numbers with a past draw.</source>
        <translation>Numéros fixes&#xa0;: les numéros que toute combinaison doit contenir, par exemple 7 et 23.

Ensembles de numéros&#xa0;: un ensemble comme 1 4 9 16 25 36 49 avec «&#xa0;inclure au moins 1 et au plus 2&#xa0;» garde les combinaisons qui en contiennent un ou deux.

Paires de numéros&#xa0;: les paires le plus souvent sorties ensemble&#xa0;; gardez les combinaisons qui en contiennent au moins une.

Filtre d&apos;historique&#xa0;: rejetez les combinaisons qui ont cinq numéros en commun avec un tirage passé.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNumbers</name>
    <message>
        <source>Select or deselect every bar of this colour</source>
        <translation>Choisir ou désélectionner toutes les barres de cette couleur</translation>
    </message>
    <message>
        <source>Select up to %1 bankers</source>
        <translation>Choisissez jusqu&apos;à %1 numéros fixes</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Statistiques de la boule</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Appliquer à la boule</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>N&apos;importe laquelle</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>Ensemble &amp;précédent</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>Ensemble &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation>&amp;Nouvelle paire</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Nouveau &amp;triplet</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Inclure au plus</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>et au moins</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>Ensembles &amp;gagnants</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>&amp;Ajouter des combinaisons</translation>
    </message>
    <message>
        <source>Select bonus balls to be used in building lottery entries.
If no bonus balls are selected, Vandor will draw from
the full range of bonus ball values to build lottery entries.</source>
        <translation>Choisissez les numéros complémentaires à utiliser pour générer les combinaisons.
Si aucun n&apos;est choisi, Vandor puise dans toute la plage
des numéros complémentaires pour générer les combinaisons.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Set %1</source>
        <extracomment>A number set: %1 is its number.</extracomment>
        <translation>Ensemble %1</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numéros</translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation>P&amp;aires</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>&amp;Triplets</translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation>Ensemble &amp;1</translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation>Ensemble &amp;2</translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation>Ensemble &amp;3</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message numerus="yes">
        <source> %1 of the %2 lines became number sets.</source>
        <translation>
            <numerusform> %1 des %2 combinaisons est devenue un ensemble de numéros.</numerusform>
            <numerusform> %1 des %2 combinaisons sont devenues des ensembles de numéros.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOneClickOptions</name>
    <message>
        <source>One Click Options</source>
        <translation>Options de la prédiction en un clic</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation>%1 bons numéros</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOneClickResults</name>
    <message>
        <source>One Click Prediction</source>
        <translation>Prédiction en un clic</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Acceptées</translation>
    </message>
    <message>
        <source>Lines left</source>
        <translation>Combinaisons restantes</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Froid</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation>%1 bons numéros</translation>
    </message>
    <message>
        <source>(none in status)</source>
        <translation>(aucun dans cet état)</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries for at least %2 correct are now the current lines (from %3 built).</source>
        <translation>
            <numerusform>%1 combinaison pour au moins %2 bons numéros est maintenant la liste en cours (sur %3 générées).</numerusform>
            <numerusform>%1 combinaisons pour au moins %2 bons numéros sont maintenant la liste en cours (sur %3 générées).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Back-test...</source>
        <translation>Test &amp;rétrospectif...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOpenLottery</name>
    <message>
        <source>Select Lottery</source>
        <translation>Choisir une loterie</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loterie</translation>
    </message>
    <message>
        <source>Most recent
draw on file</source>
        <translation>Dernier tirage
enregistré</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPassFilters</name>
    <message>
        <source>Select number of filters categories  to pass</source>
        <translation>Choisissez le nombre de catégories de filtres à passer</translation>
    </message>
    <message>
        <source>Select the number of correct filter categories you expect for  the next draw</source>
        <translation>Choisissez le nombre de catégories de filtres justes que vous attendez au prochain tirage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Correct Filter Cats</source>
        <translation>Catégories justes</translation>
    </message>
    <message>
        <source>Jackpots Won</source>
        <translation>Jackpots gagnés</translation>
    </message>
    <message>
        <source>Build Lines</source>
        <translation>Combinaisons générées</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPerm</name>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation>Réglage de la réduction</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>Réduction &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>Réduction &amp;optimale</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Si une combinaison de la liste complète gagne le jackpot...</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Minimum de combinaisons</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Gains maximaux</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Optimiser pour</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>Nombre de passes</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Résultat garanti exigé dans la liste réduite</translation>
    </message>
    <message>
        <source>Winning entries</source>
        <translation>Combinaisons gagnantes</translation>
    </message>
    <message>
        <source>Numbers correct</source>
        <translation>Bons numéros</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Au moins 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Au moins 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Au moins 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Au moins 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Au moins 10</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>Ayant</translation>
    </message>
    <message>
        <source>At least &amp;%1</source>
        <translation>Au moins &amp;%1</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPermResults</name>
    <message>
        <source>If the full list contains the winning line</source>
        <translation>Si la liste complète contient la combinaison gagnante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>&amp;Garantie réduite</translation>
    </message>
    <message>
        <source>&amp;Improve...</source>
        <translation>A&amp;méliorer...</translation>
    </message>
    <message>
        <source>Search for a shorter list with the same guarantee</source>
        <translation>Chercher une liste plus courte avec la même garantie</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPermbox</name>
    <message>
        <source>Building Reduced List</source>
        <translation>Génération de la liste réduite</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Taille de la liste réduite&#xa0;:</translation>
    </message>
    <message>
        <source>Best list so far</source>
        <translation>Meilleure liste à ce stade</translation>
    </message>
    <message>
        <source>This pass:</source>
        <translation>Cette passe&#xa0;:</translation>
    </message>
    <message>
        <source>All passes:</source>
        <translation>Toutes les passes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintCoupSetup</name>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Réglage de l&apos;impression des bulletins</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paysage</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation>Impression &amp;inversée</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Marges en haut à gauche</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>Marge x de la grille principale&#xa0;:</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>Marge y de la grille principale&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>Marge x des complémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>Marge y des complémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Marges de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>&amp;Trouver les marges</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Marge du haut&#xa0;:</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Marge latérale&#xa0;:</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Toutes les mesures sont en dixièmes de mm.</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>Impression de &amp;test</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintRange</name>
    <message>
        <source>Printing Coupons</source>
        <translation>Impression des bulletins</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>Impression des combinaisons</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>&amp;Tout imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Pages à imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.
To print a range of coupons enter the start and end
coupon numbers, e.g. 12, 24.</source>
        <translation>Pour imprimer un seul bulletin, saisissez son numéro.
Pour imprimer une suite de bulletins, saisissez le premier
et le dernier numéro, par exemple 12, 24.</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Réglages</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrnMargins</name>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Recherche des marges de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Select OK to print a vertical and a horizontal line
in the top left corner of a blank sheet of paper.

Measure the distance from the top edge of the paper to
the horizontal line (marked &quot;Top&quot;) and enter it as the
top margin; measure the distance from the left edge of
the paper to the vertical line (marked &quot;Side&quot;) and
enter it as the side margin.

All measurements are in units of 0.1mm.</source>
        <translation>Choisissez OK pour imprimer un trait vertical et un trait horizontal
dans le coin supérieur gauche d&apos;une feuille blanche.

Mesurez la distance entre le bord supérieur de la feuille et
le trait horizontal (marqué «&#xa0;Haut&#xa0;») et saisissez-la comme
marge du haut&#xa0;; mesurez la distance entre le bord gauche de
la feuille et le trait vertical (marqué «&#xa0;Côté&#xa0;») et
saisissez-la comme marge latérale.

Toutes les mesures sont en dixièmes de mm.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelReducedGuar</name>
    <message>
        <source>No. of entries.</source>
        <translation>Nombre de combinaisons.</translation>
    </message>
    <message>
        <source>Reduced Guarantee</source>
        <translation>Garantie réduite</translation>
    </message>
    <message>
        <source>Results if the full list contains the winning line.</source>
        <translation>Résultats si la liste complète contient la combinaison gagnante.</translation>
    </message>
    <message>
        <source>Probability that these entries will
contain at least %1 correct numbers.</source>
        <translation>Probabilité que ces combinaisons
contiennent au moins %1 bons numéros.</translation>
    </message>
    <message>
        <source>Select required guarantee level.</source>
        <translation>Choisissez le niveau de garantie voulu.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelResultsImport</name>
    <message>
        <source>Import Results File - %1</source>
        <translation>Importer un fichier de résultats - %1</translation>
    </message>
    <message>
        <source>How the file is read</source>
        <translation>Lecture du fichier</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Column names</source>
        <translation>Noms de colonnes</translation>
    </message>
    <message>
        <source>A draw</source>
        <translation>Un tirage</translation>
    </message>
    <message>
        <source>ROLE:COLUMNS items, columns counted from 1: date, day, month, year, draw, main, bonus, winners=CATEGORY, prize=CATEGORY, e.g. date:1,main:2-7,bonus:8</source>
        <translation>Éléments RÔLE:COLONNES, colonnes comptées à partir de 1&#xa0;; rôles (en anglais)&#xa0;: date, day, month, year, draw, main, bonus, winners=RANG, prize=RANG&#xa0;; par exemple date:1,main:2-7,bonus:8</translation>
    </message>
    <message>
        <source>first date (YYYY-MM-DD)</source>
        <translation>début (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>last date (YYYY-MM-DD)</source>
        <translation>fin (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Ask for each date</source>
        <translation>Demander pour chaque date</translation>
    </message>
    <message>
        <source>Replace the history&apos;s draws</source>
        <translation>Remplacer les tirages de l&apos;historique</translation>
    </message>
    <message>
        <source>Keep the history&apos;s draws</source>
        <translation>Garder les tirages de l&apos;historique</translation>
    </message>
    <message>
        <source>only when another file holds them</source>
        <translation>seulement s&apos;ils sont à part</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Dates:</source>
        <translation>&amp;Dates&#xa0;:</translation>
    </message>
    <message>
        <source>First &amp;row:</source>
        <translation>Première &amp;ligne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus file:</source>
        <translation>Fichier des complémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Dates held &amp;already:</source>
        <translation>Dates &amp;déjà présentes&#xa0;:</translation>
    </message>
    <message>
        <source>What the import will do</source>
        <translation>Ce que fera l&apos;importation</translation>
    </message>
    <message>
        <source>Use the dates that &amp;fit</source>
        <translation>Utiliser les dates qui &amp;conviennent</translation>
    </message>
    <message>
        <source>Rows that will be refused:</source>
        <translation>Lignes qui seront refusées&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Colonnes&#xa0;: %1</translation>
    </message>
    <message>
        <source>The date range needs dates like 2015-10-10.</source>
        <translation>La période demande des dates comme 2015-10-10.</translation>
    </message>
    <message>
        <source>Reading the results file...</source>
        <translation>Lecture du fichier de résultats...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Importer un fichier de résultats</translation>
    </message>
    <message>
        <source>%1, separated by %2%3.</source>
        <translation>%1, séparés par %2%3.</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>des tabulations</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>des espaces</translation>
    </message>
    <message>
        <source>, column names in the first row</source>
        <translation>, noms de colonnes sur la première ligne</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>(%1 more rows refused)</source>
        <translation>(%1 autres lignes refusées)</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelResultsSource</name>
    <message>
        <source>Results Source</source>
        <translation>Source des résultats</translation>
    </message>
    <message>
        <source>%1 publishes the draws of %2 in these files:</source>
        <translation>%1 publie les tirages de %2 dans ces fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>None known: no results file is known for %1. Add the address of a results file that its lottery publishes (CSV or text, or a zip archive holding one).</source>
        <translation>Aucune connue&#xa0;: aucun fichier de résultats n&apos;est connu pour %1. Ajoutez l&apos;adresse d&apos;un fichier de résultats publié par sa loterie (CSV ou texte, ou une archive zip qui en contient un).</translation>
    </message>
    <message>
        <source>The results files of %1:</source>
        <translation>Les fichiers de résultats de %1&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Enlever</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>detected (e.g. date:1,main:2-7,bonus:8)</source>
        <translation>détectées (par ex. date:1,main:2-7,bonus:8)</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Détecté</translation>
    </message>
    <message>
        <source>Yes, the first row names the columns</source>
        <translation>Oui, la première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>No, the first row is a draw</source>
        <translation>Non, la première ligne est un tirage</translation>
    </message>
    <message>
        <source>the one .csv or .txt file</source>
        <translation>le seul fichier .csv ou .txt</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>(empty: all its draws)</source>
        <translation>(vide&#xa0;: tous ses tirages)</translation>
    </message>
    <message>
        <source>Selected source</source>
        <translation>Source choisie</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>A&amp;dresse&#xa0;:</translation>
    </message>
    <message>
        <source>Draws &amp;from:</source>
        <translation>Tirages &amp;du&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Date f&amp;ormat:</source>
        <translation>F&amp;ormat de date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <translation>Ligne d&apos;&amp;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>File in a &amp;zip archive:</source>
        <translation>Fichier de l&apos;archive &amp;zip&#xa0;:</translation>
    </message>
    <message>
        <source>Chec&amp;k for new draws whenever this lottery is opened</source>
        <translation>&amp;Rechercher de nouveaux tirages à chaque ouverture de cette loterie</translation>
    </message>
    <message>
        <source>Type the address of the results file.</source>
        <translation>Saisissez l&apos;adresse du fichier de résultats.</translation>
    </message>
    <message>
        <source>The dates need the form YYYY-MM-DD, e.g. 2015-10-10.</source>
        <translation>Les dates doivent avoir la forme AAAA-MM-JJ, par ex. 2015-10-10.</translation>
    </message>
    <message>
        <source>Source %1: %2</source>
        <translation>Source %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSalin</name>
    <message>
        <source>Save Line Set</source>
        <translation>Enregistrer le jeu de combinaisons</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer comme</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Nouveau jeu de combinaisons</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>&amp;Mettre à jour le jeu en cours</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Titre du jeu de combinaisons&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSaveFilt</name>
    <message>
        <source>Filter file:  %1</source>
        <translation>Fichier de filtres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer comme</translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation>Titre du jeu de filtres&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSelFilt</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSelln</name>
    <message>
        <source>Select Line Set</source>
        <translation>Choisir un jeu de combinaisons</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSettings</name>
    <message>
        <source>Lottery Settings</source>
        <translation>Paramètres de la loterie</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Mêmes boules que le tirage principal</translation>
    </message>
    <message>
        <source>Separate set of bonus balls</source>
        <translation>Boules complémentaires à part</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Plusieurs tirages par jour</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Placer avant la &amp;valeur</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 complémentaire</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 complémentaires</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>&amp;Disposition du bulletin</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>&amp;Jouer seulement les jours choisis</translation>
    </message>
    <message>
        <source>Results &amp;Source…</source>
        <translation>&amp;Source des résultats…</translation>
    </message>
    <message>
        <source>Once the new lottery is saved, Lottery Settings gives its results source.</source>
        <translation>Une fois la nouvelle loterie enregistrée, Paramètres de la loterie donne sa source des résultats.</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loterie</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Nom de la loterie&#xa0;:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>How the lottery&apos;s draw is made: balls drawn, from how many (a noun).</extracomment>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Boules tirées&#xa0;:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Parmi&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Complémentaires tirés&#xa0;:</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>Nombre de boules complémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monnaie</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Symbole monétaire&#xa0;:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Autres gains</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 complémentaire</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 complémentaires</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelStart</name>
    <message>
        <source>Vandor lists sets of winning group filters, based on an
analysis of past results.

These filter sets can be a useful starting point for developing
a set of filters. They can be accessed from the tool bar or
from the Analysis menu.

Another approach is to select &quot;Hot&quot; or &quot;Cold&quot; filters.
These can be accessed from the Zorvex menu.

Click on the &quot;Load&quot; button to load some group filters.</source>
        <translation>Vandor liste des jeux de filtres de groupe gagnants, tirés
d&apos;une analyse des résultats passés.

Ces jeux de filtres sont un bon point de départ pour constituer
votre propre jeu de filtres. Ils sont accessibles depuis la barre
d&apos;outils ou le menu Analyse.

Vous pouvez aussi choisir des filtres «&#xa0;chauds&#xa0;» ou «&#xa0;froids&#xa0;».
Ils sont accessibles depuis le menu Zorvex.

Cliquez sur le bouton «&#xa0;Charger&#xa0;» pour charger des filtres
de groupe.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of
numbers.

One way of doing this is to select numbers by placing the
mouse cursor over the bar corresponding to the required
number and clicking the left mouse button.

Or you can use of the &quot;Winning Number Set&quot; feature to
generate a set of numbers for you.</source>
        <translation>Vous pouvez ensuite créer d&apos;autres filtres à partir d&apos;ensembles
de numéros.

Pour cela, choisissez des numéros en plaçant le pointeur
de la souris sur la barre du numéro voulu et en cliquant
avec le bouton gauche.

Vous pouvez aussi utiliser la fonction «&#xa0;Ensembles gagnants&#xa0;»
pour qu&apos;un ensemble de numéros soit créé pour vous.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the
Zorvex.

Go back to add more filters if you want to.

The next step is to run the Zorvex to generate a list of
possible lottery entries based on these filters.</source>
        <translation>Des filtres de groupe et de numéros sont maintenant chargés
dans le Zorvex.

Revenez en arrière pour ajouter d&apos;autres filtres si vous
le souhaitez.

L&apos;étape suivante consiste à lancer le Zorvex pour générer la liste
des combinaisons possibles selon ces filtres.</translation>
    </message>
    <message>
        <source>You may find that the Zorvex has found no lines which
match your filters, or it may have found a much larger number
than you could possibly want.

The next 2 screens describe ways of dealing with these
outcomes.</source>
        <translation>Il se peut que le Zorvex ne trouve aucune combinaison qui
réponde à vos filtres, ou qu&apos;il en trouve bien plus
que vous ne pourriez en jouer.

Les 2 écrans suivants expliquent comment faire face à
ces situations.</translation>
    </message>
    <message>
        <source>No lines found:

     - change the build options to accept lines which fail
        one or more  filters.

     - go back and change your number sets.

     - go back and choose new group filters.</source>
        <translation>Aucune combinaison trouvée&#xa0;:

     - modifiez les options de génération pour accepter
        les combinaisons qui échouent à un ou plusieurs filtres.

     - revenez en arrière et modifiez vos ensembles de numéros.

     - revenez en arrière et choisissez d&apos;autres filtres
        de groupe.</translation>
    </message>
    <message>
        <source>Too many lines found:

     - select &quot;Reduce&quot; to reduce the list size - the Help file
        explains the features available and how to use them.

     - check &quot;Build reduced list&quot; in the build options and
        rebuild the list.</source>
        <translation>Trop de combinaisons trouvées&#xa0;:

     - choisissez «&#xa0;Réduire&#xa0;» pour réduire la taille de la liste&#xa0;;
        l&apos;aide explique les fonctions disponibles et leur emploi.

     - cochez «&#xa0;Générer une liste réduite&#xa0;» dans les options
        de génération et générez à nouveau la liste.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you
can test them to see how they would have performed if you
had entered them in earlier draws.

Good luck!</source>
        <translation>Quand votre liste de combinaisons vous convient, vous pouvez
la tester pour voir ce qu&apos;elle aurait donné si vous l&apos;aviez
jouée lors des tirages précédents.

Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Charger des
filtres de
groupe</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Charger des
filtres de
numéros</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Générer
les
combinaisons</translation>
    </message>
    <message>
        <source>Zorvex
options</source>
        <translation>Options
du Zorvex</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Réduire
les
combinaisons</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Vérifier les
combinaisons
</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Assistant de démarrage rapide</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelStat</name>
    <message>
        <source>Import &amp;Results File…</source>
        <translation>Importer un fichier de &amp;résultats…</translation>
    </message>
    <message>
        <source>&amp;Fetch the Draws from %1</source>
        <translation>&amp;Récupérer les tirages depuis %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSupport</name>
    <message>
        <source>Vandor Support</source>
        <translation>Assistance Vandor</translation>
    </message>
    <message>
        <source>Describe your question or problem:</source>
        <translation>Décrivez votre question ou votre problème&#xa0;:</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer le courriel</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelTour</name>
    <message>
        <source>Vandor offers a range of powerful tools to help you select
entries for your favourite lottery.

It comes with data files covering most of the great 5 and 6 ball
lotteries from around the world.

Click Next for a guided tour of the Vandor system.</source>
        <translation>Vandor propose une gamme d&apos;outils puissants pour vous aider à choisir
vos combinaisons pour votre loterie préférée.

Il est livré avec des fichiers de données couvrant la plupart
des grandes loteries à 5 et 6 boules du monde entier.

Cliquez sur Suivant pour une visite guidée du système Vandor.</translation>
    </message>
    <message>
        <source>Vandor uses filters to isolate selected entries.

Filters can be combined to generate a wide range
of selection criteria.

There are two kinds of filter:

    Group filters.
    Number filters.

Some group filters can be defined by the user.</source>
        <translation>Vandor utilise des filtres pour isoler les combinaisons choisies.

Les filtres peuvent être combinés pour former une grande variété
de critères de sélection.

Il existe deux sortes de filtres&#xa0;:

    Les filtres de groupe.
    Les filtres de numéros.

Certains filtres de groupe peuvent être définis par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Group filters group numbers in various ways -
e.g. odd and even.

You specify how the numbers in your entries
should be distributed between these groups.

So, picking 2-4 in the Odd-Even filter selects entries which
contain 2 odd and 4 even numbers.</source>
        <translation>Les filtres de groupe regroupent les numéros de diverses façons,
par exemple impairs et pairs.

Vous indiquez comment les numéros de vos combinaisons
doivent se répartir entre ces groupes.

Ainsi, choisir 2-4 dans le filtre Impairs - Pairs retient
les combinaisons qui contiennent 2 numéros impairs et 4 pairs.</translation>
    </message>
    <message>
        <source>Number filters accept or reject numbers according
to their value, for example by testing whether they
belong to a set of numbers which you have defined.

Vandor identifies the most commonly occurring pairs and
groups of 3 numbers in past lottery results and allows you
to use them to create filters.</source>
        <translation>Les filtres de numéros acceptent ou rejettent des numéros selon
leur valeur, par exemple en vérifiant s&apos;ils appartiennent
à un ensemble de numéros que vous avez défini.

Vandor repère les paires et les groupes de 3 numéros
les plus fréquents dans les résultats passés et vous permet
de vous en servir pour créer des filtres.</translation>
    </message>
    <message>
        <source>Once a set of filters has been chosen, select &quot;Build Lines&quot;
to bring the powerful Zorvex Engine into action.

This tests every possible lottery entry against your filters.

Entries which pass the filters are saved for you to view or to
process further.</source>
        <translation>Une fois le jeu de filtres choisi, choisissez «&#xa0;Générer&#xa0;»
pour mettre en marche le puissant moteur Zorvex.

Il teste chaque combinaison possible avec vos filtres.

Les combinaisons qui passent les filtres sont conservées pour que vous
puissiez les voir ou les traiter ensuite.</translation>
    </message>
    <message>
        <source>When you have a list of possible lottery entries, you can
check them against past results, save them to file, or
print them directly onto your lottery coupons.

If the number of entries is too large, Vandor can produce
a much shorter list which is guaranteed to win at least
a smaller prize if the full list holds the jackpot.</source>
        <translation>Quand vous avez une liste de combinaisons possibles, vous pouvez
les comparer aux résultats passés, les enregistrer dans un fichier
ou les imprimer directement sur vos bulletins.

Si les combinaisons sont trop nombreuses, Vandor peut produire
une liste bien plus courte qui garantit au moins un gain
de rang inférieur si la liste complète contient le jackpot.</translation>
    </message>
    <message>
        <source>Vandor tools include:

Winning filters - a list of the filters which have won
most jackpots in the past.

Winning numbers - the number sets which have done best in
past draws.

The Line analyser - finds the filters which match any
specified line.</source>
        <translation>Parmi les outils de Vandor&#xa0;:

Filtres gagnants - la liste des filtres qui ont remporté
le plus de jackpots par le passé.

Numéros gagnants - les ensembles de numéros qui ont le mieux
réussi lors des tirages passés.

L&apos;analyseur de combinaisons - trouve les filtres qui correspondent
à une combinaison donnée.</translation>
    </message>
    <message>
        <source>Getting started:

The &quot;Quick Start Wizard&quot; helps you to build and use
a set of filters.

It takes you through easy to follow steps to generate
and test a list of lottery entries.

Good luck!</source>
        <translation>Pour commencer&#xa0;:

L&apos;«&#xa0;Assistant de démarrage rapide&#xa0;» vous aide à constituer et
à utiliser un jeu de filtres.

Il vous guide par des étapes simples pour générer
et tester une liste de combinaisons.

Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>Vandor - A Quick Guide</source>
        <translation>Vandor - Guide rapide</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Don&apos;t show this screen again.</source>
        <translation>Ne plus afficher cet écran.</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Démarrage rapide</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Exemples</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUpdateDraws</name>
    <message>
        <source>Update Draws</source>
        <translation>Mettre à jour les tirages</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUpdateServer</name>
    <message>
        <source>Update Server</source>
        <translation>Serveur de mise à jour</translation>
    </message>
    <message>
        <source>The address of the web server that offers new lotteries, the latest draws and news (for example http://127.0.0.1:8000). Leave it empty to work offline.</source>
        <translation>L&apos;adresse du serveur web qui propose de nouvelles loteries, les derniers tirages et des nouvelles (par exemple http://127.0.0.1:8000). Laissez-la vide pour travailler hors ligne.</translation>
    </message>
    <message>
        <source>none: work offline</source>
        <translation>aucun&#xa0;: travail hors ligne</translation>
    </message>
    <message>
        <source>The update server&apos;s address must begin with http:// or https:// and name a host.</source>
        <translation>L&apos;adresse du serveur de mise à jour doit commencer par http:// ou https:// et nommer un hôte.</translation>
    </message>
    <message>
        <source>&amp;Check for updates now</source>
        <translation>&amp;Rechercher les mises à jour maintenant</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUser</name>
    <message>
        <source>User defined - %1</source>
        <translation>Personnalisé - %1</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Définir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWebMessages</name>
    <message>
        <source>News, Hints and Tips</source>
        <translation>Nouvelles, conseils et astuces</translation>
    </message>
    <message>
        <source>&amp;Visit The Vandor Web Site</source>
        <translation>&amp;Visiter le site web de Vandor</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWeekdays</name>
    <message>
        <source>Set Draws to Play</source>
        <translation>Tirages à jouer</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>&amp;Jouer tous les tirages</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>Jouer &amp;seulement les tirages choisis</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Dimanche</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lundi</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Mardi</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Me&amp;rcredi</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>Je&amp;udi</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Vendredi</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Sa&amp;medi</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinCount</name>
    <message>
        <source>Winning Lines</source>
        <translation>Combinaisons gagnantes</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinDraw</name>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation>5 bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>5 bons numéros</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>4 bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>4 bons numéros</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>3 bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>3 bons numéros</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>2 bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>2 bons numéros</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>1 bon numéro + complémentaire</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>1 bon numéro</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Complémentaire seul</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Combinaison gagnante - Tirage</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The lottery draw shown (a noun).</extracomment>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Draw:</source>
        <extracomment>Which draw of the day: 1, 2, ... (a noun).</extracomment>
        <translation>Tirage&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Numéros&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Complémentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>Nombre de gagnants</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinFiltSetup</name>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Filtres gagnants - Réglages</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Calculer les filtres gagnants sur</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinFilters</name>
    <message>
        <source>Filters
in set</source>
        <translation>Filtres
du jeu</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Jackpots
couverts</translation>
    </message>
    <message>
        <source>Draw
history</source>
        <translation>Écarts
passés</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Charger les filtres</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>&amp;Réglages...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%1 filter sets allowing between %2 and %3 filters to fail.</source>
        <translation>
            <numerusform>%1 jeu de filtres admettant de %2 à %3 filtres en échec.</numerusform>
            <numerusform>%1 jeux de filtres admettant de %2 à %3 filtres en échec.</numerusform>
        </translation>
    </message>
    <message>
        <source>No filter set covers enough of the draws.</source>
        <translation>Aucun jeu de filtres ne couvre assez de tirages.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinline</name>
    <message>
        <source>Six</source>
        <extracomment>Rows of the prize table: how many main numbers are correct.</extracomment>
        <translation>Six</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 complémentaires</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 complémentaire</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 complémentaire</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Éditeur de combinaison gagnante</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The lottery draw being edited (a noun).</extracomment>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Draw:</source>
        <extracomment>Which draw of the day: 1, 2, ... (a noun).</extracomment>
        <translation>Tirage&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Complémentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Numéros&#xa0;:</translation>
    </message>
    <message>
        <source>Winners and winnings</source>
        <translation>Gagnants et gains</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Gagnants</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Amounts may be typed with &quot;.&quot; or &quot;,&quot; groups.</source>
        <translation>Les montants peuvent être saisis avec des groupes séparés par «&#xa0;.&#xa0;» ou «&#xa0;,&#xa0;».</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinners</name>
    <message>
        <source>Winning Entries</source>
        <translation>Combinaisons gagnantes</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>&amp;Voir le tirage</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Combinaisons gagnantes&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Tirages vérifiés&#xa0;:</translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation>Combinaisons vérifiées&#xa0;:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Combinaison</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bons numéros</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Winning draws</source>
        <translation>Tirages gagnants</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinsets</name>
    <message>
        <source>&lt;pre&gt;  Numbers  Jackpots   Draw history
  in set   covered&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;  Numéros  Jackpots   Historique des tirages
  du jeu   couverts&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>Numbers:%1</source>
        <translation>Numéros&#xa0;:%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 number sets with between %2 and %3 numbers selected from each set.</source>
        <translation>
            <numerusform>%1 ensemble de numéros, avec de %2 à %3 numéros choisis dans chaque ensemble.</numerusform>
            <numerusform>%1 ensembles de numéros, avec de %2 à %3 numéros choisis dans chaque ensemble.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Charger l&apos;ensemble</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Monospace</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CMainFrame</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation>Barre d&apos;outils standard</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::ChartView</name>
    <message>
        <source>No number pairs found.</source>
        <translation>Aucune paire de numéros trouvée.</translation>
    </message>
    <message>
        <source>No number triads found.</source>
        <translation>Aucun triplet de numéros trouvé.</translation>
    </message>
    <message>
        <source>No numbers found.</source>
        <translation>Aucun numéro trouvé.</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Max %1</translation>
    </message>
    <message>
        <source>Min %1</source>
        <translation>Min %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CommandTable</name>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>&amp;Ouvrir une loterie</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Ouvrir une autre loterie</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Ouvrir une loterie</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>&amp;Modifier la loterie</translation>
    </message>
    <message>
        <source>Change the settings of the current lottery</source>
        <translation>Modifier les paramètres de la loterie en cours</translation>
    </message>
    <message>
        <source>Edit Lottery</source>
        <translation>Modifier la loterie</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>Nou&amp;velle loterie</translation>
    </message>
    <message>
        <source>Create a lottery of your own</source>
        <translation>Créer votre propre loterie</translation>
    </message>
    <message>
        <source>New Lottery</source>
        <translation>Nouvelle loterie</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>Ouvrir un fichier de &amp;filtres</translation>
    </message>
    <message>
        <source>Use another filter file of this lottery size</source>
        <translation>Utiliser un autre fichier de filtres de ce format de loterie</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Ouvrir un fichier de filtres</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>&amp;Nouveau fichier de filtres</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Commencer un nouveau fichier de filtres</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Nouveau fichier de filtres</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>&amp;Exporter un fichier de travail</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Copier un fichier de travail vers un autre dossier</translation>
    </message>
    <message>
        <source>Export a Working File</source>
        <translation>Exporter un fichier de travail</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>&amp;Importer un fichier de travail</translation>
    </message>
    <message>
        <source>Copy a working file into the data folder</source>
        <translation>Copier un fichier de travail dans le dossier de données</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Importer un fichier de travail</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>Envoyer à l&apos;&amp;imprimante</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Imprimer les combinaisons en cours</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Imprimer les combinaisons</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>Envoyer vers un &amp;fichier</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Écrire les combinaisons en cours dans un fichier texte</translation>
    </message>
    <message>
        <source>Lines to File</source>
        <translation>Combinaisons vers un fichier</translation>
    </message>
    <message>
        <source>Send to &amp;CSV File...</source>
        <translation>Envoyer vers un fichier &amp;CSV...</translation>
    </message>
    <message>
        <source>Write the current lines to a CSV file, one column per number</source>
        <translation>Écrire les combinaisons en cours dans un fichier CSV, une colonne par numéro</translation>
    </message>
    <message>
        <source>Lines to CSV File</source>
        <translation>Combinaisons vers un fichier CSV</translation>
    </message>
    <message>
        <source>Print the group statistics</source>
        <translation>Imprimer les statistiques de groupe</translation>
    </message>
    <message>
        <source>Print Group Statistics</source>
        <translation>Imprimer les statistiques de groupe</translation>
    </message>
    <message>
        <source>Write the group statistics to a text file</source>
        <translation>Écrire les statistiques de groupe dans un fichier texte</translation>
    </message>
    <message>
        <source>Group Statistics to File</source>
        <translation>Statistiques de groupe vers un fichier</translation>
    </message>
    <message>
        <source>Print the draws statistics</source>
        <translation>Imprimer les statistiques des tirages</translation>
    </message>
    <message>
        <source>Print Draws Statistics</source>
        <translation>Imprimer les statistiques des tirages</translation>
    </message>
    <message>
        <source>Write the draws statistics to a text file</source>
        <translation>Écrire les statistiques des tirages dans un fichier texte</translation>
    </message>
    <message>
        <source>Draws Statistics to File</source>
        <translation>Statistiques des tirages vers un fichier</translation>
    </message>
    <message>
        <source>Print the number statistics</source>
        <translation>Imprimer les statistiques des numéros</translation>
    </message>
    <message>
        <source>Print Number Statistics</source>
        <translation>Imprimer les statistiques des numéros</translation>
    </message>
    <message>
        <source>Write the number statistics to a text file</source>
        <translation>Écrire les statistiques des numéros dans un fichier texte</translation>
    </message>
    <message>
        <source>Number Statistics to File</source>
        <translation>Statistiques des numéros vers un fichier</translation>
    </message>
    <message>
        <source>Print the number pair statistics</source>
        <translation>Imprimer les statistiques des paires de numéros</translation>
    </message>
    <message>
        <source>Print Pair Statistics</source>
        <translation>Imprimer les statistiques des paires</translation>
    </message>
    <message>
        <source>Write the number pair statistics to a text file</source>
        <translation>Écrire les statistiques des paires de numéros dans un fichier texte</translation>
    </message>
    <message>
        <source>Pair Statistics to File</source>
        <translation>Statistiques des paires vers un fichier</translation>
    </message>
    <message>
        <source>Print the number triad statistics</source>
        <translation>Imprimer les statistiques des triplets de numéros</translation>
    </message>
    <message>
        <source>Print Triad Statistics</source>
        <translation>Imprimer les statistiques des triplets</translation>
    </message>
    <message>
        <source>Write the number triad statistics to a text file</source>
        <translation>Écrire les statistiques des triplets de numéros dans un fichier texte</translation>
    </message>
    <message>
        <source>Triad Statistics to File</source>
        <translation>Statistiques des triplets vers un fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Save your work and quit Sorvanta</source>
        <translation>Enregistrer votre travail et quitter Sorvanta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>&amp;Assistant de démarrage rapide</translation>
    </message>
    <message>
        <source>Build a filter set step by step</source>
        <translation>Constituer un jeu de filtres pas à pas</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Assistant de démarrage rapide</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>Filtres &amp;chauds et froids</translation>
    </message>
    <message>
        <source>Choose filters by how hot or cold their groups are</source>
        <translation>Choisir les filtres selon que leurs groupes sont chauds ou froids</translation>
    </message>
    <message>
        <source>Hot and Cold Filters</source>
        <translation>Filtres chauds et froids</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>&amp;Ensembles de numéros chauds</translation>
    </message>
    <message>
        <source>Find the number sets that covered recent draws</source>
        <translation>Trouver les ensembles de numéros qui ont couvert les derniers tirages</translation>
    </message>
    <message>
        <source>Hot Number Sets</source>
        <translation>Ensembles de numéros chauds</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>&amp;Retirer les filtres en cours</translation>
    </message>
    <message>
        <source>Clear every filter of the current filter set</source>
        <translation>Effacer tous les filtres du jeu de filtres en cours</translation>
    </message>
    <message>
        <source>Remove Current Filters</source>
        <translation>Retirer les filtres en cours</translation>
    </message>
    <message>
        <source>&amp;Copy filter set</source>
        <translation>C&amp;opier le jeu de filtres</translation>
    </message>
    <message>
        <source>Copy the current filter set to the clipboard</source>
        <translation>Copier le jeu de filtres en cours dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Filter Set</source>
        <translation>Copier le jeu de filtres</translation>
    </message>
    <message>
        <source>&amp;Paste filter set</source>
        <translation>Co&amp;ller un jeu de filtres</translation>
    </message>
    <message>
        <source>Take a filter set from the clipboard</source>
        <translation>Prendre un jeu de filtres dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste Filter Set</source>
        <translation>Coller un jeu de filtres</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>Charger un jeu de &amp;filtres</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Charger un jeu de filtres enregistré</translation>
    </message>
    <message>
        <source>Load Filter Set</source>
        <translation>Charger un jeu de filtres</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>Charger un jeu de com&amp;binaisons</translation>
    </message>
    <message>
        <source>Load a saved set of lines</source>
        <translation>Charger un jeu de combinaisons enregistré</translation>
    </message>
    <message>
        <source>Load Line Set</source>
        <translation>Charger un jeu de combinaisons</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>Enregi&amp;strer les filtres en cours</translation>
    </message>
    <message>
        <source>Save the current filter set under a title</source>
        <translation>Enregistrer le jeu de filtres en cours sous un titre</translation>
    </message>
    <message>
        <source>Save Current Filters</source>
        <translation>Enregistrer les filtres en cours</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Enregistrer les combinaisons en co&amp;urs</translation>
    </message>
    <message>
        <source>Save the current lines under a title</source>
        <translation>Enregistrer les combinaisons en cours sous un titre</translation>
    </message>
    <message>
        <source>Save Current Lines</source>
        <translation>Enregistrer les combinaisons en cours</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>Supprimer un &amp;jeu de filtres</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Supprimer un jeu de filtres enregistré</translation>
    </message>
    <message>
        <source>Delete Filter Set</source>
        <translation>Supprimer un jeu de filtres</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>Supprimer un jeu de combi&amp;naisons</translation>
    </message>
    <message>
        <source>Delete a saved set of lines</source>
        <translation>Supprimer un jeu de combinaisons enregistré</translation>
    </message>
    <message>
        <source>Delete Line Set</source>
        <translation>Supprimer un jeu de combinaisons</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>Éditeur de combina&amp;isons</translation>
    </message>
    <message>
        <source>View and edit the current lines</source>
        <translation>Voir et modifier les combinaisons en cours</translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation>Éditeur de combinaisons</translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation>&amp;JJ/MM/AAAA</translation>
    </message>
    <message>
        <source>Show and type dates day first</source>
        <translation>Afficher et saisir les dates en commençant par le jour</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Jour en premier</translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation>&amp;MM/JJ/AAAA</translation>
    </message>
    <message>
        <source>Show and type dates month first</source>
        <translation>Afficher et saisir les dates en commençant par le mois</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Mois en premier</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Prédiction en un clic</translation>
    </message>
    <message>
        <source>Predict and reduce in one step</source>
        <translation>Prédire et réduire en une seule étape</translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation>&amp;Analyseur de combinaisons</translation>
    </message>
    <message>
        <source>Analyse one line group by group</source>
        <translation>Analyser une combinaison groupe par groupe</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Analyseur de combinaisons</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Voir et modifier les tirages passés</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>&amp;Numéros gagnants</translation>
    </message>
    <message>
        <source>Chart of the winning numbers; choose number filters</source>
        <translation>Graphique des numéros gagnants&#xa0;; choisir des filtres de numéros</translation>
    </message>
    <message>
        <source>Winning Numbers</source>
        <translation>Numéros gagnants</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>&amp;Filtres gagnants</translation>
    </message>
    <message>
        <source>Filter sets that would have caught past jackpots</source>
        <translation>Les jeux de filtres qui auraient décroché les jackpots passés</translation>
    </message>
    <message>
        <source>Winning Filters</source>
        <translation>Filtres gagnants</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>Fenêtre des f&amp;iltres</translation>
    </message>
    <message>
        <source>Bring the Filters window to the front</source>
        <translation>Afficher la fenêtre des filtres au premier plan</translation>
    </message>
    <message>
        <source>Filters Window</source>
        <translation>Fenêtre des filtres</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>Statistiques de &amp;groupe</translation>
    </message>
    <message>
        <source>Bring the Group Statistics window to the front</source>
        <translation>Afficher la fenêtre Statistiques de groupe au premier plan</translation>
    </message>
    <message>
        <source>Group Statistics</source>
        <translation>Statistiques de groupe</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>Statistiques des &amp;tirages</translation>
    </message>
    <message>
        <source>Bring the Draws Statistics window to the front</source>
        <translation>Afficher la fenêtre Statistiques des tirages au premier plan</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Statistiques des tirages</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Statistiques des n&amp;uméros</translation>
    </message>
    <message>
        <source>Bring the Winning Numbers window to the front</source>
        <translation>Afficher la fenêtre Numéros gagnants au premier plan</translation>
    </message>
    <message>
        <source>Number Statistics</source>
        <translation>Statistiques des numéros</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>&amp;Paires de numéros</translation>
    </message>
    <message>
        <source>Bring the Winning Pairs window to the front</source>
        <translation>Afficher la fenêtre Paires gagnantes au premier plan</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Paires de numéros</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>T&amp;riplets de numéros</translation>
    </message>
    <message>
        <source>Bring the Winning Triads window to the front</source>
        <translation>Afficher la fenêtre Triplets gagnants au premier plan</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Triplets de numéros</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>Importer l&apos;hi&amp;storique</translation>
    </message>
    <message>
        <source>Read past draws from a text file</source>
        <translation>Lire des tirages passés dans un fichier texte</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Importer l&apos;historique</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>&amp;Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Écrire les tirages passés dans un fichier texte</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>Import &amp;Results File...</source>
        <translation>Importer un fi&amp;chier de résultats...</translation>
    </message>
    <message>
        <source>Read past draws from a results file (CSV) as lotteries publish them</source>
        <translation>Lire des tirages passés dans un fichier de résultats (CSV) tel que les loteries le publient</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Importer un fichier de résultats</translation>
    </message>
    <message>
        <source>&amp;Update Draws</source>
        <translation>&amp;Mettre à jour les tirages</translation>
    </message>
    <message>
        <source>Download the lottery&apos;s published results and add the new draws</source>
        <translation>Télécharger les résultats publiés par la loterie et ajouter les nouveaux tirages</translation>
    </message>
    <message>
        <source>Update Draws</source>
        <translation>Mettre à jour les tirages</translation>
    </message>
    <message>
        <source>Export Results &amp;File...</source>
        <translation>Exp&amp;orter un fichier de résultats...</translation>
    </message>
    <message>
        <source>Write the past draws to a CSV results file</source>
        <translation>Écrire les tirages passés dans un fichier de résultats CSV</translation>
    </message>
    <message>
        <source>Export Results File</source>
        <translation>Exporter un fichier de résultats</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap</source>
        <translation>Disposer les fenêtres en les superposant</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Disposer les fenêtres côte à côte</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>Barre d&apos;outils &amp;standard</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Afficher ou masquer la barre d&apos;outils standard</translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation>Barre d&apos;outils standard</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>Barre d&apos;outils des &amp;tirages</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Afficher ou masquer la barre d&apos;outils des tirages</translation>
    </message>
    <message>
        <source>Draws Tool Bar</source>
        <translation>Barre d&apos;outils des tirages</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>Le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Index...</translation>
    </message>
    <message>
        <source>The index of the help</source>
        <translation>L&apos;index de l&apos;aide</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Index de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>&amp;Visite guidée</translation>
    </message>
    <message>
        <source>A guided tour of Sorvanta</source>
        <translation>Une visite guidée de Sorvanta</translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation>Visite guidée</translation>
    </message>
    <message>
        <source>&amp;Data and File Management</source>
        <translation>&amp;Données et fichiers</translation>
    </message>
    <message>
        <source>Help on the data folder and its files</source>
        <translation>Aide sur le dossier de données et ses fichiers</translation>
    </message>
    <message>
        <source>Data and File Management</source>
        <translation>Données et fichiers</translation>
    </message>
    <message>
        <source>Filte&amp;r Categories</source>
        <translation>&amp;Catégories de filtres</translation>
    </message>
    <message>
        <source>Help on the filter categories</source>
        <translation>Aide sur les catégories de filtres</translation>
    </message>
    <message>
        <source>Filter Categories</source>
        <translation>Catégories de filtres</translation>
    </message>
    <message>
        <source>&amp;Filters Window</source>
        <translation>&amp;Fenêtre des filtres</translation>
    </message>
    <message>
        <source>Help on the Filters window</source>
        <translation>Aide sur la fenêtre des filtres</translation>
    </message>
    <message>
        <source>Help on the line analyser</source>
        <translation>Aide sur l&apos;analyseur de combinaisons</translation>
    </message>
    <message>
        <source>Line &amp;Editor</source>
        <translation>Éditeur de com&amp;binaisons</translation>
    </message>
    <message>
        <source>Help on the line editor</source>
        <translation>Aide sur l&apos;éditeur de combinaisons</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>Help on the statistics windows</source>
        <translation>Aide sur les fenêtres de statistiques</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Vandor Support</source>
        <translation>Assistance &amp;Vandor</translation>
    </message>
    <message>
        <source>Write to Vandor support</source>
        <translation>Écrire à l&apos;assistance Vandor</translation>
    </message>
    <message>
        <source>Vandor Support</source>
        <translation>Assistance Vandor</translation>
    </message>
    <message>
        <source>&amp;Vandor Web Site</source>
        <translation>Site web de &amp;Vandor</translation>
    </message>
    <message>
        <source>Open the Vandor web site</source>
        <translation>Ouvrir le site web de Vandor</translation>
    </message>
    <message>
        <source>Vandor Web Site</source>
        <translation>Site web de Vandor</translation>
    </message>
    <message>
        <source>&amp;News, Hints and Tips</source>
        <translation>&amp;Nouvelles, conseils et astuces</translation>
    </message>
    <message>
        <source>Read the latest news, hints and tips</source>
        <translation>Lire les dernières nouvelles, conseils et astuces</translation>
    </message>
    <message>
        <source>News, Hints and Tips</source>
        <translation>Nouvelles, conseils et astuces</translation>
    </message>
    <message>
        <source>&amp;Update Server...</source>
        <translation>&amp;Serveur de mise à jour...</translation>
    </message>
    <message>
        <source>Set the update server that offers lotteries, draws and news</source>
        <translation>Définir le serveur de mise à jour qui propose loteries, tirages et nouvelles</translation>
    </message>
    <message>
        <source>Update Server</source>
        <translation>Serveur de mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Vandor...</source>
        <translation>À &amp;propos de Vandor...</translation>
    </message>
    <message>
        <source>Program information, version and copyright</source>
        <translation>Informations sur le programme, version et copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help on the window in use</source>
        <translation>Aide sur la fenêtre active</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>&amp;Transferts de fichiers</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>Imprimer les &amp;combinaisons</translation>
    </message>
    <message>
        <source>Print &amp;Group Statistics</source>
        <translation>Imprimer les statistiques de &amp;groupe</translation>
    </message>
    <message>
        <source>Print Draws &amp;Statistics</source>
        <translation>Imprimer les statistiques des ti&amp;rages</translation>
    </message>
    <message>
        <source>Print N&amp;umber Statistics</source>
        <translation>Imprimer les statistiques des n&amp;uméros</translation>
    </message>
    <message>
        <source>Print Number P&amp;air Statistics</source>
        <translation>Imprimer les statistiques des p&amp;aires</translation>
    </message>
    <message>
        <source>Print Number &amp;Triad Statistics</source>
        <translation>Imprimer les statistiques des tr&amp;iplets</translation>
    </message>
    <message>
        <source>&amp;Zorvex</source>
        <translation>&amp;Zorvex</translation>
    </message>
    <message>
        <source>Da&amp;te Format...</source>
        <translation>Format de &amp;date...</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>Anal&amp;yse</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Vandor on the Web</source>
        <translation>Vandor sur le &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Lan&amp;gue...</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Choisir la langue du programme</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::DrawsCheckOnOpen</name>
    <message>
        <source>Checking %1 for new draws…</source>
        <translation>Recherche de nouveaux tirages sur %1…</translation>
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
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Check %1 for new draws each time this lottery opens?</source>
        <translation>Rechercher de nouveaux tirages sur %1 à chaque ouverture de cette loterie&#xa0;?</translation>
    </message>
    <message>
        <source>Check %1 for new draws of %2 each time the lottery opens? Lottery Settings &gt; Results Source changes the answer.</source>
        <translation>Rechercher de nouveaux tirages de %2 sur %1 à chaque ouverture de la loterie&#xa0;? Paramètres de la loterie &gt; Source des résultats permet de changer la réponse.</translation>
    </message>
    <message>
        <source>The check for new draws was stopped; the history is unchanged.</source>
        <translation>La recherche de nouveaux tirages a été arrêtée&#xa0;; l&apos;historique n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>The check for new draws failed: %1</source>
        <translation>La recherche de nouveaux tirages a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 has no new draws.</source>
        <translation>%1 n&apos;a pas de nouveau tirage.</translation>
    </message>
    <message>
        <source>%1 has a new draw; Update Draws brings it in.</source>
        <translation>%1 a un nouveau tirage&#xa0;; Mettre à jour les tirages l&apos;ajoute.</translation>
    </message>
    <message>
        <source>%1 has %2 new draws; Update Draws brings them in.</source>
        <translation>%1 a %2 nouveaux tirages&#xa0;; Mettre à jour les tirages les ajoute.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::DrawsToolBar</name>
    <message>
        <source>Draws Tool Bar</source>
        <translation>Barre d&apos;outils des tirages</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Utiliser&#xa0;:</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Tirages du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Total des tirages&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the first date in a calendar</source>
        <translation>Choisir la première date dans un calendrier</translation>
    </message>
    <message>
        <source>Choose the last date in a calendar</source>
        <translation>Choisir la dernière date dans un calendrier</translation>
    </message>
    <message>
        <source>Select Draws</source>
        <translation>Choisir les tirages</translation>
    </message>
    <message>
        <source>All Draws</source>
        <translation>Tous les tirages</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::GroupBand</name>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Actual (%1 draws)</source>
        <translation>Réel (%1 tirages)</translation>
    </message>
    <message>
        <source>Actual Intervals (all draws)</source>
        <translation>Écarts réels (tous tirages)</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Column headers: &quot;Expected: every N draws&quot;, &quot;Actual: drawn / every&quot;.</extracomment>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Draw History Intervals</source>
        <translation>Écarts de l&apos;historique</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::GuiOnline</name>
    <message>
        <source>No update server is set, so there is no news or web site to show.

Set the server&apos;s address in Help &gt; Vandor on the Web &gt; Update Server....</source>
        <translation>Aucun serveur de mise à jour n&apos;est défini&#xa0;: il n&apos;y a ni nouvelles ni site web à afficher.

Saisissez l&apos;adresse du serveur dans Aide &gt; Vandor sur le Web &gt; Serveur de mise à jour....</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::HelpWindow</name>
    <message>
        <source>Sorvanta Help</source>
        <translation>Aide de Sorvanta</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Saisissez un mot-clé</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation>La langue du système (%1)</translation>
    </message>
    <message>
        <source>A new choice applies when the program starts next.</source>
        <translation>Un nouveau choix s&apos;applique au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::ReductionController</name>
    <message>
        <source>Stopped. </source>
        <translation>Arrêté. </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines instead of %2; every line of the full list was checked again (seed %3).</source>
        <translation>
            <numerusform>%1 combinaison au lieu de %2&#xa0;; chaque combinaison de la liste complète a été vérifiée à nouveau (graine %3).</numerusform>
            <numerusform>%1 combinaisons au lieu de %2&#xa0;; chaque combinaison de la liste complète a été vérifiée à nouveau (graine %3).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every line of the full list has %1 correct numbers in the reduced list: nothing to improve.</source>
        <translation>Toutes les combinaisons de la liste complète n&apos;ont pas %1 bons numéros dans la liste réduite&#xa0;: rien à améliorer.</translation>
    </message>
    <message>
        <source>No shorter list was found in the time.</source>
        <translation>Aucune liste plus courte n&apos;a été trouvée dans le temps imparti.</translation>
    </message>
    <message>
        <source>No list with this guarantee can be shorter.</source>
        <translation>Aucune liste offrant cette garantie ne peut être plus courte.</translation>
    </message>
    <message numerus="yes">
        <source>No list with this guarantee can be shorter than %1 lines.</source>
        <translation>
            <numerusform>Aucune liste offrant cette garantie ne peut compter moins de %1 combinaison.</numerusform>
            <numerusform>Aucune liste offrant cette garantie ne peut compter moins de %1 combinaisons.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::StatisticsRows</name>
    <message>
        <source>of lines give 10 - 100 entries having</source>
        <translation>des combinaisons donnent 10 à 100 combinaisons ayant</translation>
    </message>
    <message>
        <source>%1 correct.</source>
        <translation>%1 bons numéros.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::WizardButton</name>
    <message>
        <source>Load some</source>
        <translation>Charger des</translation>
    </message>
</context>
</TS>
