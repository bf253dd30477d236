<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Lottery analysis and line building</source>
        <translation>Lotto-Analyse und Reihenbildung</translation>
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
        <translation>Ihre Lotterien werden geladen…</translation>
    </message>
</context>
<context>
    <name>CKelLoadsets</name>
    <message>
        <source>Loading Winning Sets</source>
        <translation>Gewinnsätze werden geladen</translation>
    </message>
    <message>
        <source>Checking draw</source>
        <translation>Prüfe Ziehung</translation>
    </message>
    <message>
        <source>Analysing Lines</source>
        <translation>Reihen werden analysiert</translation>
    </message>
    <message>
        <source>Counting line</source>
        <translation>Zähle Reihe</translation>
    </message>
</context>
<context>
    <name>CheckLines</name>
    <message>
        <source>%d entries selected.</source>
        <translation>%d Tipps ausgewählt.</translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation>Ziehung %d wird auf Gewinnreihen geprüft...</translation>
    </message>
    <message>
        <source>1 entry selected.</source>
        <translation>1 Tipp ausgewählt.</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Odd - Even</source>
        <translation>Ungerade – Gerade</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Niedrig – Hoch</translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation>Außen – Innen</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Nachbarzahlen</translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation>Spannweite der Reihe</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Summe der Reihe</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Endziffer</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Quersumme</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Aus letzter Ziehung</translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <translation>Glückszahlen</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <extracomment>The gap between the first and the second number of a line (spacing filters).</extracomment>
        <translation>1. zur 2.</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2. zur 3.</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3. zur 4.</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4. zur 5.</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5. zur 6.</translation>
    </message>
    <message>
        <source>Bankers</source>
        <extracomment>Numbers every entry must hold.</extracomment>
        <translation>Bankzahlen</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Zahlensätze</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Zahlenpaare</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Zahlendrillinge</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Archivfilter</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Zusatzzahlen</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Zahlenfilter</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Abstandsfilter</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Benutzerfilter</translation>
    </message>
    <message>
        <source>%1 Horizontal</source>
        <extracomment>A grid filter: the numbers by the row of a coupon of %1 columns they stand in.</extracomment>
        <translation>%1 waagerecht</translation>
    </message>
    <message>
        <source>%1 Vertical</source>
        <extracomment>A grid filter: the numbers by the column of a coupon of %1 rows they stand in.</extracomment>
        <translation>%1 senkrecht</translation>
    </message>
    <message>
        <source>%1 Diagonal A</source>
        <translation>%1 Diagonale A</translation>
    </message>
    <message>
        <source>%1 Diagonal B</source>
        <translation>%1 Diagonale B</translation>
    </message>
    <message>
        <source>Decades</source>
        <extracomment>A grid filter: the numbers by their ten (1-9, 10-19, ...).</extracomment>
        <translation>Zehnergruppen</translation>
    </message>
    <message>
        <source>Dozens</source>
        <extracomment>A grid filter: the numbers by their dozen (1-12, 13-24, ...).</extracomment>
        <translation>Dutzende</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation>  Filter	Beschreibung	Erw. alle	 Tatsächliche Abstände           </translation>
    </message>
</context>
<context>
    <name>FilterSummary</name>
    <message>
        <source>%s Filters: %s</source>
        <translation>%s Filter: %s</translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation>- 1 Ziehung</translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation>- 1 Jackpot</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- %s Ziehungen</translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation>- %s Jackpots</translation>
    </message>
    <message>
        <source>%s Lines:</source>
        <translation>%s Reihen:</translation>
    </message>
</context>
<context>
    <name>HistoryTransferCommands</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt);;All files (*)</source>
        <translation>Ergebnisdateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Ergebnisdatei importieren</translation>
    </message>
    <message>
        <source>Bonus Numbers File</source>
        <translation>Zusatzzahlen-Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n draws were written to %1.</source>
        <translation>
            <numerusform>%n Ziehung wurde in %1 geschrieben.</numerusform>
            <numerusform>%n Ziehungen wurden in %1 geschrieben.</numerusform>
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
        <translation>Reihen werden geladen...</translation>
    </message>
    <message>
        <source>Reading the line sets....</source>
        <translation>Die Reihensätze werden gelesen....</translation>
    </message>
    <message>
        <source>Reading line set &quot;%1&quot;....</source>
        <translation>Reihensatz „%1“ wird gelesen....</translation>
    </message>
    <message>
        <source>Saving Lines...</source>
        <translation>Reihen werden gespeichert...</translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 lines....</source>
        <translation>
            <numerusform>%1 Reihe wird geschrieben....</numerusform>
            <numerusform>%1 Reihen werden geschrieben....</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinePrinting</name>
    <message>
        <source>Print the lines of this list</source>
        <translation>Die Reihen dieser Liste drucken</translation>
    </message>
    <message>
        <source>Printing is not available in this version</source>
        <translation>Drucken ist in dieser Version nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>LinesCsvExport</name>
    <message>
        <source>Exporting Lines...</source>
        <translation>Reihen werden exportiert...</translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 lines....</source>
        <translation>
            <numerusform>%1 Reihe wird geschrieben....</numerusform>
            <numerusform>%1 Reihen werden geschrieben....</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LotteryCommands</name>
    <message>
        <source>No lottery of the data folder matches %1.</source>
        <translation>Keine Lotterie des Datenordners passt zu %1.</translation>
    </message>
</context>
<context>
    <name>LotterySettings</name>
    <message>
        <source>All %d numbers correct</source>
        <translation>Alle %d Zahlen richtig</translation>
    </message>
</context>
<context>
    <name>NumberedStrings</name>
    <message>
        <source>You cannot copy a file to itself.</source>
        <comment>7</comment>
        <translation>Eine Datei kann nicht auf sich selbst kopiert werden.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <comment>8</comment>
        <translation>Ein unbekannter Fehler hat den erfolgreichen Abschluss
eines Dateivorgangs verhindert.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <comment>9</comment>
        <translation>Ein unbekannter Fehler hat den erfolgreichen Abschluss
eines Vorgangs mit der Datei %s verhindert.</translation>
    </message>
    <message>
        <source>Invalid file extension %s.</source>
        <comment>12</comment>
        <translation>Ungültige Dateiendung %s.</translation>
    </message>
    <message>
        <source>All Draws</source>
        <comment>22</comment>
        <translation>Alle Ziehungen</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <comment>27</comment>
        <translation>Sie haben angegeben, dass die Lotterie Zusatzzahlen verwendet,
aber keine der Gewinnklassen mit Zusatzzahl
ausgewählt.
</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <comment>32</comment>
        <translation>Den Eintrag für %s löschen?</translation>
    </message>
    <message>
        <source>Please enter values up to 2,000,000,000.</source>
        <comment>34</comment>
        <translation>Bitte Werte bis 2.000.000.000 eingeben.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <comment>35</comment>
        <translation>Dieselbe Zahl kann nicht zweimal eingegeben werden.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <comment>36</comment>
        <translation>Bitte ein gültiges Datum im gewählten Format eingeben.</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <comment>37</comment>
        <translation>Ein Eintrag für %s ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <comment>57</comment>
        <translation>Ergebnisse vor dem 1. Januar 1960 können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Filter sets (*.f??) |*.f??|History files (*.hst) |*.hst|lottery files (*.kel) |*.kel|Line files (KelLines.*) |KelLines.*||</source>
        <comment>60</comment>
        <translation>Filtersätze (*.f??) |*.f??|Archivdateien (*.hst) |*.hst|Lotteriedateien (*.kel) |*.kel|Reihendateien (KelLines.*) |KelLines.*||</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <comment>64</comment>
        <translation>Datei ersetzen:</translation>
    </message>
    <message>
        <source>With file:</source>
        <comment>65</comment>
        <translation>Durch Datei:</translation>
    </message>
    <message>
        <source>only</source>
        <comment>74</comment>
        <translation>nur</translation>
    </message>
    <message>
        <source>Select Draws</source>
        <comment>77</comment>
        <translation>Ziehungen auswählen</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <comment>88</comment>
        <translation>Ersetzen der Datei bestätigen</translation>
    </message>
    <message>
        <source>Engaging this function will return the program from
&quot;Selected Draw&quot; mode to &quot;All Draws&quot;.

Do you want to continue anyway?</source>
        <comment>108</comment>
        <translation>Diese Funktion schaltet das Programm vom Modus
„Gewählte Ziehung“ zurück auf „Alle Ziehungen“.

Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Rollover</source>
        <comment>117</comment>
        <translation>Jackpot-Übertrag</translation>
    </message>
    <message>
        <source>File %s has been copied to the Vandor working directory.</source>
        <comment>131</comment>
        <translation>Die Datei %s wurde in das Vandor-Arbeitsverzeichnis kopiert.</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <comment>132</comment>
        <translation>Die Datei %s wurde nach %s kopiert.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <comment>134</comment>
        <translation>Dieser Lotteriename wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <comment>135</comment>
        <translation>Bitte den Namen der Lotterie eingeben.</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <comment>143</comment>
        <translation>Alle %d Ziehungen</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <comment>144</comment>
        <translation>Letzte %3d Ziehungen</translation>
    </message>
    <message>
        <source>Please enter a currency sign.</source>
        <comment>177</comment>
        <translation>Bitte ein Währungszeichen eingeben.</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <comment>185</comment>
        <translation>Letzte Ziehung</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <comment>186</comment>
        <translation>Das Jahr muss vierstellig eingegeben werden.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <comment>188</comment>
        <translation>Die Archivdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>No history data</source>
        <comment>197</comment>
        <translation>Keine Ziehungsdaten</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <comment>199</comment>
        <translation>Die Datei %s enthält zwei Einträge für

%s

Bitte korrigieren Sie diesen Fehler und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The name of a working file without the extension
must not be more than 8 characters long.

You should rename this file before transferring it into
the working directory.</source>
        <comment>221</comment>
        <translation>Der Name einer Arbeitsdatei ohne Endung darf
höchstens 8 Zeichen lang sein.

Benennen Sie die Datei um, bevor Sie sie in
das Arbeitsverzeichnis übertragen.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <comment>222</comment>
        <translation>Aus Textdatei importieren</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <comment>224</comment>
        <translation>Die Datei %s zum Speichern der Lotteriedaten konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>225</comment>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Unable to open mapi32.dll.</source>
        <comment>236</comment>
        <translation>mapi32.dll kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <comment>240</comment>
        <translation>Bitte den Namen der Lotteriedatei eingeben.</translation>
    </message>
    <message>
        <source>The lines held in file

%s

will be appended to any lines already held in file %s.</source>
        <comment>241</comment>
        <translation>Die Reihen aus der Datei

%s

werden an die Reihen angehängt, die bereits in der Datei %s stehen.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 b1

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1 is the bonus number.</source>
        <comment>242</comment>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 n6 b1

wobei %s das Datum der Ziehung ist,
%sn1, n2... die gezogenen Zahlen sind
und b1 die Zusatzzahl ist.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <comment>243</comment>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 n6

wobei %s das Datum der Ziehung ist,
%sund n1, n2... die gezogenen Zahlen sind.</translation>
    </message>
    <message>
        <source>The line sets in file %s
have been copied to file %s.</source>
        <comment>244</comment>
        <translation>Die Reihensätze der Datei %s
wurden in die Datei %s kopiert.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 b1 b2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1, b2 are the bonus numbers.</source>
        <comment>245</comment>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 n6 b1 b2

wobei %s das Datum der Ziehung ist,
%sn1, n2... die gezogenen Zahlen sind
und b1, b2 die Zusatzzahlen sind.</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <comment>246</comment>
        <translation>Daten von %d Ziehungen importiert.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 b1

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1 is the bonus number.</source>
        <comment>247</comment>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 b1

wobei %s das Datum der Ziehung ist,
%sn1, n2... die gezogenen Zahlen sind
und b1 die Zusatzzahl ist.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <comment>249</comment>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5

wobei %s das Datum der Ziehung ist,
%sund n1, n2... die gezogenen Zahlen sind.</translation>
    </message>
    <message>
        <source>d is the daily draw number,
</source>
        <comment>253</comment>
        <translation>d die Nummer der Tagesziehung ist,
</translation>
    </message>
    <message>
        <source>Vandor cannot find any lottery files. Try running
the program when an internet connection is present
to download new lottery files. If the problem
persists please contact Vandor Software Ltd.</source>
        <comment>258</comment>
        <translation>Vandor findet keine Lotteriedateien. Starten Sie das
Programm mit bestehender Internetverbindung, um neue
Lotteriedateien herunterzuladen. Besteht das Problem
weiter, wenden Sie sich bitte an Vandor Software Ltd.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>263</comment>
        <translation>Die Zeile:

%s
hat ein ungültiges Datum und wird übergangen.
OK wählen, um fortzufahren, oder Abbrechen, um den Import abzubrechen.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>264</comment>
        <translation>Die Zeile:

%s
enthält ungültige Zahlen und wird übergangen.
OK wählen, um fortzufahren, oder Abbrechen, um den Import abzubrechen.</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <comment>269</comment>
        <translation>Für ein zukünftiges Datum kann kein Ergebnis eingegeben werden.</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <comment>272</comment>
        <translation>Bitte einen für diese Lotterie gültigen Wert eingeben.</translation>
    </message>
    <message>
        <source>The data held in the file %s is corrupt or is not supported in this version.
The file will be deleted and a fresh copy can be obtained by selecting
&apos;Download Lottery Data&apos; &apos;New Lotteries&apos; in the File menu.</source>
        <comment>273</comment>
        <translation>Die Daten in der Datei %s sind beschädigt oder werden in dieser Version nicht unterstützt.
Die Datei wird gelöscht; eine neue Kopie erhalten Sie über
„Lotteriedaten herunterladen“ &gt; „Neue Lotterien“ im Menü Datei.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>276</comment>
        <translation>Die Zeile:

%s
enthält ungültige Gewinnquoten und wird übergangen.
OK wählen, um fortzufahren, oder Abbrechen, um den Import abzubrechen.</translation>
    </message>
    <message>
        <source>Import Working File</source>
        <comment>277</comment>
        <translation>Arbeitsdatei importieren</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <comment>278</comment>
        <translation>Arbeitsdatei speichern unter</translation>
    </message>
    <message>
        <source>Winning filters for this lottery will be calculated using
the last %d draws. This calculation could take a
long time to perform.

Do you want to reset the basis for this calculation
to the last 50 draws?</source>
        <comment>286</comment>
        <translation>Die Gewinnfilter dieser Lotterie werden aus den letzten
%d Ziehungen berechnet. Diese Berechnung kann
sehr lange dauern.

Soll die Grundlage der Berechnung auf die
letzten 50 Ziehungen zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 b1 b2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1, b2 are the bonus numbers.</source>
        <comment>305</comment>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 b1 b2

wobei %s das Datum der Ziehung ist,
%sn1, n2... die gezogenen Zahlen sind
und b1, b2 die Zusatzzahlen sind.</translation>
    </message>
    <message>
        <source>Error initialising Vandor</source>
        <comment>307</comment>
        <translation>Fehler beim Start von Vandor</translation>
    </message>
    <message>
        <source>	Sorry - no messages at present. Please try later.</source>
        <comment>308</comment>
        <translation>	Zurzeit keine Nachrichten. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <comment>310</comment>
        <translation>Dateifehler: %s</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <comment>311</comment>
        <translation>%s: Dateifehler: %s</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <comment>328</comment>
        <translation>Der Server hat seit 30 Sekunden nicht geantwortet.
Vielleicht ist er ausgelastet. Sie können auf eine
Antwort warten oder das Programm jetzt beenden und es später erneut versuchen.

Ja wählen, um jetzt zu beenden.</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <comment>355</comment>
        <translation>%d Kugeln + 2 Zusatzzahlen, %d Zahlen</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <comment>356</comment>
        <translation>%d Kugeln + 1 Zusatzzahl, %d Zahlen</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <comment>357</comment>
        <translation>%d Kugeln, %d Zahlen</translation>
    </message>
</context>
<context>
    <name>OnlineCommands</name>
    <message>
        <source>Vandor Support.</source>
        <translation>Vandor-Support.</translation>
    </message>
    <message>
        <source>The mail program (xdg-email) could not be started.</source>
        <translation>Das E-Mail-Programm (xdg-email) konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No update server is set now: the program works offline.</source>
        <translation>Kein Update-Server eingestellt: Das Programm arbeitet offline.</translation>
    </message>
    <message>
        <source>The update server is now %1. New lotteries are fetched at the next start, new draws whenever a lottery is opened.</source>
        <translation>Der Update-Server ist jetzt %1. Neue Lotterien werden beim nächsten Start geholt, neue Ziehungen bei jedem Öffnen einer Lotterie.</translation>
    </message>
</context>
<context>
    <name>PredictCommands</name>
    <message>
        <source>Winning Filters</source>
        <translation>Gewinnfilter</translation>
    </message>
    <message>
        <source>Searching the winning filter sets</source>
        <translation>Die Gewinnfiltersätze werden durchsucht</translation>
    </message>
    <message>
        <source>Back-test</source>
        <translation>Backtest</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Ein-Klick-Prognose</translation>
    </message>
    <message numerus="yes">
        <source>One Click Prediction found no lines to play: the filter stages left %n lines.</source>
        <translation>
            <numerusform>Die Ein-Klick-Prognose fand keine Reihen zum Spielen: Die Filterstufen ließen %n Reihe übrig.</numerusform>
            <numerusform>Die Ein-Klick-Prognose fand keine Reihen zum Spielen: Die Filterstufen ließen %n Reihen übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select a winning filters set and click
&quot;Load Filters&quot;.</source>
        <translation>Wählen Sie einen Gewinnfiltersatz und klicken Sie
auf „Filter laden“.</translation>
    </message>
    <message>
        <source>Select another set, click &quot;Load Filters&quot;
and &quot;Add&quot;, then click &quot;Close&quot;.</source>
        <translation>Wählen Sie einen weiteren Satz, klicken Sie auf „Filter laden“
und „Hinzufügen“, dann auf „Schließen“.</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at
least&quot; controls to specify how many of your selected numbers
to include in your entries.</source>
        <translation>Wählen Sie mit der Maus einige Zahlen aus. Legen Sie mit „Höchstens ..
und mindestens“ fest, wie viele der gewählten Zahlen
Ihre Tipps enthalten sollen.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click
&quot;Load Set&quot; and close this dialog box. Set the &quot;Include ..
at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>Klicken Sie auf „Nächster Satz“ und „Gewinnsätze“. Wählen Sie einen Satz,
klicken Sie auf „Satz laden“ und schließen Sie dieses Fenster. Stellen Sie
„Höchstens .. und mindestens“ auf 6 - 2 und klicken Sie auf „OK“.</translation>
    </message>
    <message>
        <source>Use the mouse to select bonus balls to include in your entries and click &quot;OK&quot;, or click &quot;Cancel&quot; to select all balls.</source>
        <translation>Wählen Sie mit der Maus die Zusatzzahlen für Ihre Tipps und klicken Sie auf „OK“, oder klicken Sie auf „Abbrechen“, um alle Kugeln zu wählen.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>the print queue</source>
        <translation>die Druckwarteschlange</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>den Drucker</translation>
    </message>
    <message>
        <source>Printout</source>
        <extracomment>The name proposed for a print file when the document has no title.</extracomment>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Printer test page</source>
        <translation>Drucker-Testseite</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <extracomment>The print preview&apos;s caption: %1 is the document&apos;s title.</extracomment>
        <translation>%1: 1 Seite</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages</source>
        <extracomment>The print preview&apos;s caption: %1 is the document&apos;s title, %n the number of pages (more than one).</extracomment>
        <translation>
            <numerusform>%1: %n Seite</numerusform>
            <numerusform>%1: %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source> (the first %1 are shown)</source>
        <translation> (die ersten %1 werden angezeigt)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>ReductionTexts</name>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation>Ziel: mindestens 1 Reihe mit %d Richtigen.</translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation>Ziel: mindestens %d Reihen mit %d Richtigen.</translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation>Optimieren für: Höchste Gewinne</translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation>Optimieren für: Wenigste Tipps</translation>
    </message>
    <message>
        <source>Minimum List - %d Correct</source>
        <translation>Minimale Liste – %d Richtige</translation>
    </message>
</context>
<context>
    <name>ResultsPrizes</name>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
</context>
<context>
    <name>SaveFileTypes</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>StatsView</name>
    <message>
        <source>Group Statistics</source>
        <translation>Gruppenstatistik</translation>
    </message>
    <message>
        <source>Winning Numbers</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Ziehungsstatistik</translation>
    </message>
    <message>
        <source>Winning Pairs</source>
        <translation>Gewinnpaare</translation>
    </message>
    <message>
        <source>Winning Triads</source>
        <translation>Gewinndrillinge</translation>
    </message>
    <message>
        <source>Times Drawn</source>
        <translation>Anzahl gezogen</translation>
    </message>
    <message>
        <source>Draw Intervals</source>
        <translation>Ziehungsabstände</translation>
    </message>
    <message>
        <source>There are no draws on file for this lottery yet. The statistics need past draws:</source>
        <translation>Für diese Lotterie sind noch keine Ziehungen gespeichert. Die Statistik braucht frühere Ziehungen:</translation>
    </message>
    <message>
        <source>Analysis &gt; History, then Add Line: type in the draws one by one.</source>
        <translation>Analyse &gt; Ziehungsarchiv, dann Reihe hinzufügen: die Ziehungen einzeln eintippen.</translation>
    </message>
    <message>
        <source>Analysis &gt; Import History Data: read past draws from a text file.</source>
        <translation>Analyse &gt; Archivdaten importieren: frühere Ziehungen aus einer Textdatei lesen.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UpdateDraws</name>
    <message>
        <source> Lottery Settings &gt; Results Source gives the lottery&apos;s sources.</source>
        <translation> Lotterie-Einstellungen &gt; Ergebnisquelle nennt die Quellen der Lotterie.</translation>
    </message>
</context>
<context>
    <name>WinningChart</name>
    <message>
        <source>Last %d to %d draws.</source>
        <translation>%d. bis %d. letzte Ziehung.</translation>
    </message>
    <message>
        <source>Last draw.</source>
        <translation>Letzte Ziehung.</translation>
    </message>
    <message>
        <source>Previous draw.</source>
        <translation>Vorletzte Ziehung.</translation>
    </message>
    <message>
        <source>Over %d draws ago.</source>
        <translation>Vor über %d Ziehungen.</translation>
    </message>
    <message>
        <source>Not drawn.</source>
        <translation>Nicht gezogen.</translation>
    </message>
</context>
<context>
    <name>WinningLineEditor</name>
    <message>
        <source>MM/DD/YYYY</source>
        <extracomment>How a date is typed (month, day, year); a hint in an empty date box.</extracomment>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
</context>
<context>
    <name>WinningSets</name>
    <message>
        <source>Winning Number Sets (Last %d Draws)</source>
        <translation>Gewinnzahlensätze (letzte %d Ziehungen)</translation>
    </message>
</context>
<context>
    <name>WorkingFileCommands</name>
    <message>
        <source>Working files (*.%1);;All files (*)</source>
        <translation>Arbeitsdateien (*.%1);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta-cli</name>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (siehe --help)</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <translation>interner Fehler: %1</translation>
    </message>
    <message>
        <source>cannot prepare the data folder %1</source>
        <translation>der Datenordner %1 kann nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>%1; try again when it has finished</source>
        <translation>%1; versuchen Sie es erneut, wenn es beendet ist</translation>
    </message>
    <message>
        <source>cannot lock the data folder: %1</source>
        <translation>der Datenordner kann nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>no lottery chosen: give one with -l STEM (see &apos;sorvanta-cli lotteries&apos;)</source>
        <translation>keine Lotterie gewählt: geben Sie eine mit -l KÜRZEL an (siehe &apos;sorvanta-cli lotteries&apos;)</translation>
    </message>
    <message>
        <source>%1: no such lottery</source>
        <translation>%1: keine solche Lotterie</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: %2 (a copy or a renamed file); rename it or remove it</source>
        <translation>%1: %2 (eine Kopie oder eine umbenannte Datei); benennen Sie sie um oder entfernen Sie sie</translation>
    </message>
    <message>
        <source>%1: not a lottery file (shorter than a lottery record)</source>
        <translation>%1: keine Lotteriedatei (kürzer als ein Lotteriedatensatz)</translation>
    </message>
    <message>
        <source>%1: the lottery record is corrupt or not supported</source>
        <translation>%1: der Lotteriedatensatz ist beschädigt oder wird nicht unterstützt</translation>
    </message>
    <message>
        <source>%1: a file of the program&apos;s data folder; write to another file</source>
        <translation>%1: eine Datei des Datenordners des Programms; schreiben Sie in eine andere Datei</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: keine solche Datei</translation>
    </message>
    <message>
        <source>%1: no line set titled &quot;%2&quot;</source>
        <translation>%1: kein Reihensatz mit dem Titel „%2“</translation>
    </message>
    <message>
        <source>%1: a lottery with highest number %2 cannot be filtered</source>
        <translation>%1: eine Lotterie mit der höchsten Zahl %2 kann nicht gefiltert werden</translation>
    </message>
    <message>
        <source>give --filters FILE --set TITLE or --filter-text FILE</source>
        <translation>geben Sie --filters DATEI --set TITEL oder --filter-text DATEI an</translation>
    </message>
    <message>
        <source>--filters needs --set TITLE</source>
        <translation>--filters braucht --set TITEL</translation>
    </message>
    <message>
        <source>give --out FILE --out-title T</source>
        <translation>geben Sie --out DATEI --out-title T an</translation>
    </message>
    <message>
        <source>--out-title: a title may only hold characters of code page 1252</source>
        <translation>--out-title: ein Titel darf nur Zeichen der Codepage 1252 enthalten</translation>
    </message>
    <message>
        <source>--out-title: %1</source>
        <translation>--out-title: %1</translation>
    </message>
    <message>
        <source>the previous line set has no lines</source>
        <translation>der vorige Reihensatz hat keine Reihen</translation>
    </message>
    <message>
        <source>this lottery cannot be filtered</source>
        <translation>diese Lotterie kann nicht gefiltert werden</translation>
    </message>
    <message>
        <source>give --out FILE</source>
        <translation>geben Sie --out DATEI an</translation>
    </message>
    <message>
        <source>give either -l STEM or --highest and --balls</source>
        <translation>geben Sie entweder -l KÜRZEL oder --highest und --balls an</translation>
    </message>
    <message>
        <source>--balls must be 5 or 6</source>
        <translation>--balls muss 5 oder 6 sein</translation>
    </message>
    <message>
        <source>the same number cannot be given twice</source>
        <translation>dieselbe Zahl kann nicht zweimal angegeben werden</translation>
    </message>
    <message>
        <source>--bonus-set needs bonus balls (--bonus 1 or 2)</source>
        <translation>--bonus-set braucht Zusatzzahlen (--bonus 1 oder 2)</translation>
    </message>
    <message>
        <source>--name: at most 49 characters</source>
        <translation>--name: höchstens 49 Zeichen</translation>
    </message>
    <message>
        <source>--currency: at most 2 characters</source>
        <translation>--currency: höchstens 2 Zeichen</translation>
    </message>
    <message>
        <source>--prizes: %1</source>
        <translation>--prizes: %1</translation>
    </message>
    <message>
        <source>give one of --pairs and --triads</source>
        <translation>geben Sie eines von --pairs und --triads an</translation>
    </message>
    <message>
        <source>the lottery draws no bonus balls</source>
        <translation>die Lotterie zieht keine Zusatzzahlen</translation>
    </message>
    <message>
        <source>--ball is for the numbers chart only</source>
        <translation>--ball gilt nur für das Zahlendiagramm</translation>
    </message>
    <message>
        <source>--lines and --title name the line set to analyse</source>
        <translation>--lines und --title nennen den zu analysierenden Reihensatz</translation>
    </message>
    <message>
        <source>a line set has no bonus chart</source>
        <translation>ein Reihensatz hat kein Zusatzzahlendiagramm</translation>
    </message>
    <message>
        <source>--range is for the chart of the draws</source>
        <translation>--range gilt nur für das Diagramm der Ziehungen</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>give one of --winning and --hot</source>
        <translation>geben Sie eines von --winning und --hot an</translation>
    </message>
    <message>
        <source>%1; nothing was changed by them</source>
        <translation>%1; dadurch wurde nichts geändert</translation>
    </message>
    <message>
        <source>the news could not be read from %1</source>
        <translation>die Neuigkeiten konnten nicht von %1 gelesen werden</translation>
    </message>
    <message>
        <source>%1: not a valid filter set for this lottery</source>
        <translation>%1: kein gültiger Filtersatz für diese Lotterie</translation>
    </message>
    <message>
        <source>give --filters FILE --set TITLE</source>
        <translation>geben Sie --filters DATEI --set TITEL an</translation>
    </message>
    <message>
        <source>the history holds fewer than 2 draws</source>
        <translation>das Ziehungsarchiv enthält weniger als 2 Ziehungen</translation>
    </message>
    <message>
        <source>--draws must be between 2 and 300</source>
        <translation>--draws muss zwischen 2 und 300 liegen</translation>
    </message>
    <message>
        <source>--status must be cold, neutral, overdue or long-overdue</source>
        <translation>--status muss cold, neutral, overdue oder long-overdue sein</translation>
    </message>
    <message>
        <source>the history must hold more than 5 draws</source>
        <translation>das Ziehungsarchiv muss mehr als 5 Ziehungen enthalten</translation>
    </message>
    <message>
        <source>--overdue must be between -50 and 100</source>
        <translation>--overdue muss zwischen -50 und 100 liegen</translation>
    </message>
    <message>
        <source>the filter set selects no group filters</source>
        <translation>der Filtersatz wählt keine Gruppenfilter</translation>
    </message>
    <message>
        <source>--title must have 1 to 50 characters</source>
        <translation>--title muss 1 bis 50 Zeichen haben</translation>
    </message>
    <message>
        <source>--out needs --out-title TITLE</source>
        <translation>--out braucht --out-title TITEL</translation>
    </message>
    <message>
        <source>the filter stages left no lines</source>
        <translation>nach den Filterstufen sind keine Reihen übrig</translation>
    </message>
    <message>
        <source>--method must be one-click, hot-cold or winning-filters</source>
        <translation>--method muss one-click, hot-cold oder winning-filters sein</translation>
    </message>
    <message>
        <source>--lines and --title name the line set to print</source>
        <translation>--lines und --title nennen den zu druckenden Reihensatz</translation>
    </message>
    <message>
        <source>--ranges: %1</source>
        <translation>--ranges: %1</translation>
    </message>
    <message>
        <source>give one of --standard and --optimum</source>
        <translation>geben Sie eines von --standard und --optimum an</translation>
    </message>
    <message>
        <source>--lines and --title go together</source>
        <translation>--lines und --title gehören zusammen</translation>
    </message>
    <message>
        <source>%1 applies to --standard only</source>
        <translation>%1 gilt nur für --standard</translation>
    </message>
    <message>
        <source>--keep-level applies to --optimum only</source>
        <translation>--keep-level gilt nur für --optimum</translation>
    </message>
    <message>
        <source>--from-all and --from-list go with --improve or --improve-steps</source>
        <translation>--from-all und --from-list gehören zu --improve oder --improve-steps</translation>
    </message>
    <message>
        <source>--from-all and --from-list exclude each other</source>
        <translation>--from-all und --from-list schließen einander aus</translation>
    </message>
    <message>
        <source>--keep-level and --improve exclude each other</source>
        <translation>--keep-level und --improve schließen einander aus</translation>
    </message>
    <message>
        <source>--keep-level must be 1 or more</source>
        <translation>--keep-level muss 1 oder mehr sein</translation>
    </message>
    <message>
        <source>--columns: %1</source>
        <translation>--columns: %1</translation>
    </message>
    <message>
        <source>%1 The history is unchanged.</source>
        <translation>%1 Das Ziehungsarchiv ist unverändert.</translation>
    </message>
    <message>
        <source>%1: not a valid filter set for this lottery%2</source>
        <translation>%1: kein gültiger Filtersatz für diese Lotterie%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no filter set &quot;%2&quot;</source>
        <translation>%1: kein Filtersatz „%2“</translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; is not valid for the current lottery%3</source>
        <translation>%1: der Filtersatz „%2“ ist für die aktuelle Lotterie nicht gültig%3</translation>
    </message>
    <message>
        <source>--mode %1 needs --lines LINEFILE --title T</source>
        <translation>--mode %1 braucht --lines REIHENDATEI --title T</translation>
    </message>
    <message>
        <source>%1: line set &quot;%2&quot; has no lines</source>
        <translation>%1: der Reihensatz „%2“ hat keine Reihen</translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; selects no filters</source>
        <translation>%1: der Filtersatz „%2“ wählt keine Filter</translation>
    </message>
    <message>
        <source>a line of this lottery has %1 numbers</source>
        <translation>eine Reihe dieser Lotterie hat %1 Zahlen</translation>
    </message>
    <message>
        <source>numbers run from 1 to %1</source>
        <translation>die Zahlen reichen von 1 bis %1</translation>
    </message>
    <message>
        <source>%1; history unchanged</source>
        <translation>%1; Ziehungsarchiv unverändert</translation>
    </message>
    <message>
        <source>%1: the hot number sets were made for another lottery</source>
        <translation>%1: die heißen Zahlensätze wurden für eine andere Lotterie erstellt</translation>
    </message>
    <message>
        <source>update server %1: %2</source>
        <translation>Update-Server %1: %2</translation>
    </message>
    <message>
        <source>%1: filter set &quot;%2&quot; is not valid for the current lottery</source>
        <translation>%1: der Filtersatz „%2“ ist für die aktuelle Lotterie nicht gültig</translation>
    </message>
    <message>
        <source>--pass: %1 is not between 0 and %2</source>
        <translation>--pass: %1 liegt nicht zwischen 0 und %2</translation>
    </message>
    <message>
        <source>--target %1 is not offered for this list (see the ranges)</source>
        <translation>--target %1 wird für diese Liste nicht angeboten (siehe die Bereiche)</translation>
    </message>
    <message>
        <source>--positions %1: give A-B, draw positions with 1 = the newest</source>
        <translation>--positions %1: geben Sie A-B an, Ziehungspositionen mit 1 = die neueste</translation>
    </message>
    <message>
        <source>%1: the lottery has no coupon layout (Lottery Settings, Coupon Layout), or the line set is empty</source>
        <translation>%1: die Lotterie hat kein Spielschein-Layout (Lotterie-Einstellungen, Spielschein-Layout), oder der Reihensatz ist leer</translation>
    </message>
    <message>
        <source>%1: line set &quot;%2&quot; is empty</source>
        <translation>%1: der Reihensatz „%2“ ist leer</translation>
    </message>
    <message>
        <source>%1: a line set titled &quot;%2&quot; already exists</source>
        <translation>%1: ein Reihensatz mit dem Titel „%2“ existiert bereits</translation>
    </message>
    <message>
        <source>--date-format %1: use d/m/y, m/d/y, y-m-d or yyyymmdd</source>
        <translation>--date-format %1: verwenden Sie d/m/y, m/d/y, y-m-d oder yyyymmdd</translation>
    </message>
    <message>
        <source>%1 (see --dry-run; give --columns or --date-format) The history is unchanged.</source>
        <translation>%1 (siehe --dry-run; geben Sie --columns oder --date-format an) Das Ziehungsarchiv ist unverändert.</translation>
    </message>
    <message>
        <source>--source %1: %2</source>
        <translation>--source %1: %2</translation>
    </message>
    <message>
        <source>%1 (sorvanta-cli -l %2 sources set URL, or history fetch --source URL)</source>
        <translation>%1 (sorvanta-cli -l %2 sources set URL oder history fetch --source URL)</translation>
    </message>
    <message>
        <source>%1: not a results source of %2 (sorvanta-cli -l %3 sources show)</source>
        <translation>%1: keine Ergebnisquelle von %2 (sorvanta-cli -l %3 sources show)</translation>
    </message>
    <message>
        <source>--highest %1: not an allowed highest number (25, 26, 28, 30 to 56, 59, 60)</source>
        <translation>--highest %1: keine zulässige höchste Zahl (25, 26, 28, 30 bis 56, 59, 60)</translation>
    </message>
    <message>
        <source>%1:%2: %3; import cancelled, history unchanged</source>
        <translation>%1:%2: %3; Import abgebrochen, Ziehungsarchiv unverändert</translation>
    </message>
    <message>
        <source>--ball must lie in 0..%1</source>
        <translation>--ball muss in 0..%1 liegen</translation>
    </message>
    <message>
        <source>the limits must satisfy 0 &lt;= --at-least &lt;= --no-more-than &lt;= %1</source>
        <translation>die Grenzen müssen 0 &lt;= --at-least &lt;= --no-more-than &lt;= %1 erfüllen</translation>
    </message>
    <message>
        <source>no update server: give --server URL or set the desktop program&apos;s update server (Settings/UpdateServer)</source>
        <translation>kein Update-Server: geben Sie --server URL an oder legen Sie den Update-Server des Desktop-Programms fest (Settings/UpdateServer)</translation>
    </message>
    <message>
        <source>--positions %1: the history holds %2 draws</source>
        <translation>--positions %1: das Ziehungsarchiv enthält %2 Ziehungen</translation>
    </message>
    <message>
        <source>--keep-level must be 1..%1: the levels recorded</source>
        <translation>--keep-level muss 1..%1 sein: die aufgezeichneten Stufen</translation>
    </message>
    <message>
        <source>--improve, --improve-steps, --from-all and --from-list apply to --optimum only</source>
        <translation>--improve, --improve-steps, --from-all und --from-list gelten nur für --optimum</translation>
    </message>
    <message>
        <source>--improve and --improve-steps must not be negative, --improve-threads at least 1</source>
        <translation>--improve und --improve-steps dürfen nicht negativ sein, --improve-threads muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>--correct must be 2..%1, --entries one of 1, 2, 3, 5, 10 and --passes at least 1</source>
        <translation>--correct muss 2..%1 sein, --entries eines von 1, 2, 3, 5, 10 und --passes mindestens 1</translation>
    </message>
    <message>
        <source>%1 %2: not a date (use YYYY-MM-DD)</source>
        <translation>%1 %2: kein Datum (verwenden Sie JJJJ-MM-TT)</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::AboutBox</name>
    <message>
        <source>About Sorvanta</source>
        <translation>Über Sorvanta</translation>
    </message>
    <message>
        <source>&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Lottery analysis and line building for 5- and 6-ball lotteries: draw histories, statistics, filters, reduced line sets and printing on play slips.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Vandor Software. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Data folder:&lt;br&gt;%2&lt;/small&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Lotto-Analyse und Reihenbildung für Lotterien mit 5 und 6 Kugeln: Ziehungsarchive, Statistiken, Filter, reduzierte Reihensätze und Druck auf Spielscheine.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Vandor Software. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Datenordner:&lt;br&gt;%2&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelAbort</name>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>to &apos;%1&apos; on &apos;%2&apos;.</source>
        <translation>an „%1“ auf „%2“.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling after this page...</source>
        <translation>Abbruch nach dieser Seite...</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelAdvBuild</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Logical Equivalent</source>
        <translation>Logische Entsprechung</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Erweiterte Erzeugungsoptionen</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Reihenliste auf den aktuellen Filtern aufbauen</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Neue Liste mit den Reihen im Speicher verbinden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>&amp;Normal erzeugen</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Reihen wie gewohnt erzeugen.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>Reihen &amp;auflisten, die Filter nicht erfüllen</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Alle Reihen auflisten, die die aktuellen Filter nicht erfüllen.</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NICHT</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>Filter nur auf aktuelle &amp;Liste anwenden</translation>
    </message>
    <message>
        <source>List 1 AND List 2</source>
        <translation>Liste 1 UND Liste 2</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>&amp;Vorherige Reihen zur erzeugten Liste hinzufügen</translation>
    </message>
    <message>
        <source>List 1 OR List 2</source>
        <translation>Liste 1 ODER Liste 2</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>Gemeinsame Reihen aus&amp;schließen</translation>
    </message>
    <message>
        <source>List 1 XOR List 2</source>
        <translation>Liste 1 XOR Liste 2</translation>
    </message>
    <message>
        <source>Apply filters to the lines in the current list only,
rather than all possible lines.</source>
        <translation>Die Filter nur auf die Reihen der aktuellen Liste anwenden
statt auf alle möglichen Reihen.</translation>
    </message>
    <message>
        <source>Execute a normal build and add the lines
in the current list.</source>
        <translation>Reihen wie gewohnt erzeugen und die Reihen
der aktuellen Liste hinzufügen.</translation>
    </message>
    <message>
        <source>Add new list to previous list but exclude any
lines common to both lists.</source>
        <translation>Neue Liste zur vorherigen hinzufügen, aber alle Reihen
ausschließen, die in beiden Listen stehen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBacktest</name>
    <message>
        <source>Back-test</source>
        <translation>Backtest</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Each of the last draws is predicted from the draws before it, next to as many random lines.</source>
        <translation>Jede der letzten Ziehungen wird aus den Ziehungen davor vorhergesagt, neben ebenso vielen Zufallsreihen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Last draws:</source>
        <translation>Letzte Ziehungen:</translation>
    </message>
    <message>
        <source>One Click target (correct):</source>
        <translation>Ein-Klick-Ziel (Richtige):</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBuild</name>
    <message>
        <source>Building Lines...</source>
        <translation>Reihen werden erzeugt...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %1 lottery lines....</source>
        <translation>
            <numerusform>%1 Lottoreihe wird geprüft....</numerusform>
            <numerusform>%1 Lottoreihen werden geprüft....</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>Prüfe Reihe:</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Passende Reihen gefunden :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>Erzeugung &amp;anhalten</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBuildOpt</name>
    <message>
        <source>Build Options</source>
        <translation>Erzeugungsoptionen</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Erweiterte Erzeugungsoptionen aktivieren</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>Set Pass Filters</source>
        <translation>Zu erfüllende Filter festlegen</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Alle (%1)</translation>
    </message>
    <message>
        <source>&amp;Threads:</source>
        <translation>&amp;Threads:</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Zahlensätze</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>N&amp;ur Tipps annehmen, die alle Zahlensätze erfüllen</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Tipps anne&amp;hmen, die höchstens</translation>
    </message>
    <message>
        <source>number sets from %1</source>
        <translation>Zahlensätze von %1 nicht erfüllen</translation>
    </message>
    <message>
        <source>Some pass filters currently selected</source>
        <translation>Einige zu erfüllende Filter sind gewählt</translation>
    </message>
    <message>
        <source>No pass filters currently selected</source>
        <translation>Keine zu erfüllenden Filter gewählt</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>und mindestens</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCoupon</name>
    <message>
        <source>Print Lines</source>
        <translation>Reihen drucken</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>Sollen die Reihen als Text gedruckt werden oder
direkt auf Spielscheine?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Spielschein</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>&amp;Textformat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponGrid</name>
    <message>
        <source>Fill from Grid</source>
        <translation>Aus Raster füllen</translation>
    </message>
    <message>
        <source>Measure the centres of two boxes of the first board, in units of 0.1 mm
from the slip&apos;s top left corner: number 1&apos;s box and the box in the
opposite corner of the grid (its last box, even where it holds no
number). Every other box is worked out from them.</source>
        <translation>Messen Sie die Mittelpunkte zweier Kästchen des ersten Tippfelds in 0,1 mm
ab der oberen linken Ecke des Spielscheins: das Kästchen der Zahl 1 und das
Kästchen in der gegenüberliegenden Ecke des Rasters (sein letztes, auch wenn
es keine Zahl trägt). Alle anderen Kästchen werden daraus berechnet.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Zusatzzahlen</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Tippfelder</translation>
    </message>
    <message>
        <source>Boards per coupon:</source>
        <translation>Tippfelder je Spielschein:</translation>
    </message>
    <message>
        <source>Offset to the next board:</source>
        <translation>Abstand zum nächsten Tippfeld:</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Across the rows</source>
        <translation>Zeilenweise</translation>
    </message>
    <message>
        <source>Down the columns</source>
        <translation>Spaltenweise</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>rows by</source>
        <translation>Zeilen mal</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Raster:</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Zahlen laufen:</translation>
    </message>
    <message>
        <source>Number 1 at the:</source>
        <translation>Zahl 1 liegt:</translation>
    </message>
    <message>
        <source>Centre of the first box:</source>
        <translation>Mitte des ersten Kästchens:</translation>
    </message>
    <message>
        <source>Centre of the last box:</source>
        <translation>Mitte des letzten Kästchens:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponLayout</name>
    <message>
        <source>Coupon Layout</source>
        <translation>Spielschein-Layout</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponSetup</name>
    <message>
        <source>Coupon Layout</source>
        <translation>Spielschein-Layout</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm. Measure your own coupon and enter
where each number&apos;s box lies; lotteries without a layout print as text.</source>
        <translation>Maße des Spielscheins in 0,1 mm. Messen Sie Ihren Spielschein aus und geben Sie ein,
wo das Kästchen jeder Zahl liegt; Lotterien ohne Layout werden als Text gedruckt.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Koordinaten der Zahlen in jedem Tippfeld</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Koordinaten im Format x, y eingeben. Markieren Sie die Zahlen,
die am äußeren Rand des Spielscheins liegen.</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Koordinaten der Tippfelder</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>&amp;Hauptfeld</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>&amp;Zusatzzahlen</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Spielscheinnummer drucken</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>Coupon size:</source>
        <translation>Größe des Spielscheins:</translation>
    </message>
    <message>
        <source>Top left margins:</source>
        <translation>Ränder oben links:</translation>
    </message>
    <message>
        <source>Boards per coupon:</source>
        <translation>Tippfelder je Spielschein:</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Tipps drucken</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Volles Kästchen</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>oder Zeichen</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Spielscheinnummer</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Fill from &amp;grid…</source>
        <translation>Aus &amp;Raster füllen…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDisplayLotteries</name>
    <message>
        <source>Lotteries Added</source>
        <translation>Lotterien hinzugefügt</translation>
    </message>
    <message>
        <source>New lotterie(s) have been added to Vandor. Select</source>
        <translation>Neue Lotterie(n) wurden zu Vandor hinzugefügt. Wählen Sie</translation>
    </message>
    <message>
        <source>&quot;Open Lottery&quot; in the File menu to view them.</source>
        <translation>„Lotterie öffnen“ im Menü Datei, um sie anzusehen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDlg</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDownload</name>
    <message>
        <source>Downloading Lottery Data</source>
        <translation>Lotteriedaten werden heruntergeladen</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>Daten werden gelesen für Lotterie:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDupdate</name>
    <message>
        <source>Duplicate Date</source>
        <translation>Doppeltes Datum</translation>
    </message>
    <message>
        <source>An entry for</source>
        <translation>Ein Eintrag für</translation>
    </message>
    <message>
        <source>already exists.</source>
        <translation>ist bereits vorhanden.</translation>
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
        <translation>Lotterie-Eintrag</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Zusatzzahl</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Eintrag:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelFiletype</name>
    <message>
        <source>File to Copy</source>
        <translation>Zu kopierende Datei</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>&amp;Filterdatei</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>&amp;Archivdatei</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>&amp;Lotteriedatei</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>&amp;Reihendatei</translation>
    </message>
    <message>
        <source>Copy which kind of file?</source>
        <translation>Welche Art von Datei kopieren?</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelFilt</name>
    <message>
        <source>&amp;Build Lines</source>
        <extracomment>The buttons of the Filters window; each also answers its plain key (B, V, D, R, P, O, C, A, E) whatever letter the translation underlines.</extracomment>
        <translation>Reihen &amp;erzeugen</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>Reihen an&amp;zeigen</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>&amp;Reduzieren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>Reihen&amp;statistik</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>One &amp;Click Prediction</source>
        <translation>Ein-&amp;Klick-Prognose</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Ein-Klick-Prognose</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Abstandsfilter</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGetPair</name>
    <message>
        <source>Add a Number Triad</source>
        <translation>Zahlendrilling hinzufügen</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Zahlenpaar hinzufügen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGetfile</name>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGpEx</name>
    <message>
        <source>Group Filter Examples</source>
        <translation>Beispiele für Gruppenfilter</translation>
    </message>
    <message>
        <source>Odd - Even 3-3: entries with three odd and three even numbers.

Low - High 2-4: two numbers from the lower half of the range and four from the upper half.

Sum of Line 121-160: the six numbers add up to between 121 and 160.

Consecutive 1 pair: exactly two of the numbers follow each other, as 17 18.

With Last Draw 1: one number of the entry was drawn in the latest draw.</source>
        <translation>Ungerade – Gerade 3-3: Tipps mit drei ungeraden und drei geraden Zahlen.

Niedrig – Hoch 2-4: zwei Zahlen aus der unteren Hälfte des Zahlenbereichs und vier aus der oberen.

Summe der Reihe 121-160: Die sechs Zahlen ergeben zusammen 121 bis 160.

Nachbarzahlen 1 Paar: genau zwei der Zahlen folgen aufeinander, etwa 17 18.

Aus letzter Ziehung 1: Eine Zahl des Tipps wurde in der letzten Ziehung gezogen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGroupFilters</name>
    <message>
        <source>Group Filters</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>Group filters can be loaded from the Winning Filters tool,
which lists the sets of group filters that would have won
the most jackpots in recent draws.

Or they can be made from hot and cold filters: every group
that is cold, neutral, overdue or long overdue now.</source>
        <translation>Gruppenfilter lassen sich aus dem Werkzeug Gewinnfilter laden,
das die Sätze von Gruppenfiltern auflistet, die in den letzten
Ziehungen die meisten Jackpots geknackt hätten.

Oder sie entstehen aus heißen und kalten Filtern: jede Gruppe,
die jetzt kalt, neutral, überfällig oder lange überfällig ist.</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>&amp;Heiße/kalte Filter</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>&amp;Gewinnfilter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGroups</name>
    <message>
        <source>Long overdue</source>
        <translation>Lange überfällig</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Letzte Ziehung</translation>
    </message>
    <message>
        <source>Space filter - %1</source>
        <translation>Abstandsfilter – %1</translation>
    </message>
    <message>
        <source>User defined - %1</source>
        <translation>Benutzerdefiniert – %1</translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation>Letzte Ziehung:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>Filter &amp;bearbeiten</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHist</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Zusatzzahl</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>History - %1</source>
        <extracomment>The window title; %1 is the lottery&apos;s name.</extracomment>
        <translation>Ziehungsarchiv – %1</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>Reihe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>Reihe &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>Reihe &amp;löschen</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalysieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistDownload</name>
    <message>
        <source>Updating History Data</source>
        <translation>Ziehungsarchiv wird aktualisiert</translation>
    </message>
    <message>
        <source>Reading history data for lottery: -</source>
        <translation>Archivdaten werden gelesen für Lotterie: -</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistDownloadDone</name>
    <message>
        <source>new draws have been added to your history file.</source>
        <translation>neue Ziehungen wurden Ihrer Archivdatei hinzugefügt.</translation>
    </message>
    <message>
        <source>Please check your paid coupons against the official results of the lottery organiser: only they decide which coupons win.</source>
        <translation>Bitte prüfen Sie Ihre bezahlten Spielscheine anhand der amtlichen Gewinnzahlen des Lotterieveranstalters: Nur diese entscheiden, welche Spielscheine gewinnen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistFilt</name>
    <message>
        <source>History Filter</source>
        <translation>Archivfilter</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>nur annehmen</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>Reihen, die übereinstimmen mit</translation>
    </message>
    <message>
        <source>numbers in the %1 currently selected draws.</source>
        <translation>Zahlen in den %1 gewählten Ziehungen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHotCold</name>
    <message>
        <source>Hot and Cold Filters</source>
        <translation>Heiße und kalte Filter</translation>
    </message>
    <message>
        <source>&amp;Cold Filters</source>
        <translation>&amp;Kalte Filter</translation>
    </message>
    <message>
        <source>&amp;Neutral Filters</source>
        <translation>&amp;Neutrale Filter</translation>
    </message>
    <message>
        <source>&amp;Overdue Filters</source>
        <translation>Ü&amp;berfällige Filter</translation>
    </message>
    <message>
        <source>&amp;Long Overdue</source>
        <translation>&amp;Lange überfällig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Define overdue filters</source>
        <translation>Überfällige Filter festlegen</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter
was last drawn, then it is &apos;Overdue&apos;
if N is greater than expected by:</source>
        <translation>Sind seit dem letzten Treffer eines Filters N Ziehungen
vergangen, ist er „überfällig“, wenn N den
Erwartungswert übersteigt um:</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>Prozent.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelImprove</name>
    <message>
        <source>Improve the List - %1 Correct</source>
        <translation>Liste verbessern – %1 Richtige</translation>
    </message>
    <message>
        <source>Searches for a shorter list in which every line of the full list
still has at least %1 numbers in common with one line.</source>
        <translation>Sucht eine kürzere Liste, in der jede Reihe der vollen Liste
noch mindestens %1 Zahlen mit einer Reihe gemeinsam hat.</translation>
    </message>
    <message>
        <source>&amp;Only lines of the full list</source>
        <translation>&amp;Nur Reihen der vollen Liste</translation>
    </message>
    <message>
        <source>The shorter list takes its lines from the full list only; otherwise any combination of the lottery may be used</source>
        <translation>Die kürzere Liste nimmt ihre Reihen nur aus der vollen Liste; sonst darf jede Kombination der Lotterie verwendet werden</translation>
    </message>
    <message>
        <source>Time to search:</source>
        <translation>Suchdauer:</translation>
    </message>
    <message>
        <source>Lines in the reduced list:</source>
        <translation>Reihen in der reduzierten Liste:</translation>
    </message>
    <message>
        <source>Shortest list so far:</source>
        <translation>Kürzeste Liste bisher:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLan</name>
    <message>
        <source>Line Analyser</source>
        <translation>Reihenanalyse</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>&amp;Zufallsreihe</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>Filter &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Type a line, or draw a random one, and load the filters it falls into.</source>
        <translation>Geben Sie eine Reihe ein oder ziehen Sie eine zufällige und laden Sie die Filter, in die sie fällt.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLineEdit</name>
    <message>
        <source>Line Editor</source>
        <translation>Reiheneditor</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>Reihe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>Reihe &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>Reihe &amp;löschen</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>Alle l&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation>Reihen &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>&amp;Archiv laden</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Anzahl Reihen:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLineFormat</name>
    <message>
        <source>Select Line Format</source>
        <translation>Reihenformat wählen</translation>
    </message>
    <message>
        <source>Line format</source>
        <translation>Reihenformat</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Durch &amp;Komma getrennt</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Durch &amp;Bindestrich getrennt</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Durch &amp;Leerzeichen getrennt</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelList</name>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Gewählte Lottoreihen</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>&amp;Reihen prüfen</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>Liste s&amp;ortieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>CSV e&amp;xportieren</translation>
    </message>
    <message>
        <source>Write the selected lines (all of them when none is selected) to a CSV file</source>
        <translation>Die gewählten Reihen (alle, wenn keine gewählt ist) in eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Gewinner je Reihe in den letzten</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Erwartet:</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelMinWin</name>
    <message>
        <source>Lines found so far:</source>
        <translation>Bisher gefundene Reihen:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNewLines</name>
    <message>
        <source>Load Lines</source>
        <translation>Reihen laden</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNotConnected</name>
    <message>
        <source>Internet connection not found</source>
        <translation>Keine Internetverbindung gefunden</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNumEx</name>
    <message>
        <source>Number Filter Examples</source>
        <translation>Beispiele für Zahlenfilter</translation>
    </message>
    <message>
        <source>Bankers: numbers every entry must hold, for example 7 and 23.

Number Sets: a set such as 1 4 9 16 25 36 49 with &apos;include at least 1 and at most 2&apos; keeps the entries that hold one or two of them.

Number Pairs: the pairs drawn together most often; keep the entries holding at least one of them.

History Filter: reject the entries that share five numbers with a past draw.</source>
        <translation>Bankzahlen: Zahlen, die jeder Tipp enthalten muss, zum Beispiel 7 und 23.

Zahlensätze: Ein Satz wie 1 4 9 16 25 36 49 mit „mindestens 1 und höchstens 2“ behält die Tipps, die eine oder zwei davon enthalten.

Zahlenpaare: die Paare, die am häufigsten zusammen gezogen wurden; behalten Sie die Tipps mit mindestens einem davon.

Archivfilter: verwirft die Tipps, die fünf Zahlen mit einer früheren Ziehung gemeinsam haben.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNumbers</name>
    <message>
        <source>Select or deselect every bar of this colour</source>
        <translation>Jeden Balken dieser Farbe aus- oder abwählen</translation>
    </message>
    <message>
        <source>Select up to %1 bankers</source>
        <translation>Bis zu %1 Bankzahlen wählen</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Statistik für Kugel</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Auf Kugel anwenden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>&amp;Vorheriger Satz</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>Nä&amp;chster Satz</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation>&amp;Neues Paar</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Neuer &amp;Drilling</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>und mindestens</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>&amp;Gewinnsätze</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>Reihen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Select bonus balls to be used in building lottery entries.
If no bonus balls are selected, Vandor will draw from
the full range of bonus ball values to build lottery entries.</source>
        <translation>Wählen Sie die Zusatzzahlen, die beim Erzeugen der Tipps verwendet werden.
Ist keine Zusatzzahl gewählt, zieht Vandor aus dem vollen
Bereich der Zusatzzahlen, um die Tipps zu erzeugen.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Set %1</source>
        <extracomment>A number set: %1 is its number.</extracomment>
        <translation>Satz %1</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation>P&amp;aare</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>&amp;Drillinge</translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation>Satz &amp;1</translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation>Satz &amp;2</translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation>Satz &amp;3</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source> %1 of the %2 lines became number sets.</source>
        <translation>
            <numerusform> %1 der %2 Reihen wurde zu einem Zahlensatz.</numerusform>
            <numerusform> %1 der %2 Reihen wurden zu Zahlensätzen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOneClickOptions</name>
    <message>
        <source>One Click Options</source>
        <translation>Ein-Klick-Optionen</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation>%1 Richtige</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOneClickResults</name>
    <message>
        <source>One Click Prediction</source>
        <translation>Ein-Klick-Prognose</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Lines left</source>
        <translation>Verbleibende Reihen</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation>%1 Richtige</translation>
    </message>
    <message>
        <source>(none in status)</source>
        <translation>(keine in diesem Zustand)</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries for at least %2 correct are now the current lines (from %3 built).</source>
        <translation>
            <numerusform>%1 Tipp für mindestens %2 Richtige ist jetzt die aktuelle Reihe (aus %3 erzeugten).</numerusform>
            <numerusform>%1 Tipps für mindestens %2 Richtige sind jetzt die aktuellen Reihen (aus %3 erzeugten).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Back-test...</source>
        <translation>&amp;Backtest...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOpenLottery</name>
    <message>
        <source>Select Lottery</source>
        <translation>Lotterie auswählen</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotterie</translation>
    </message>
    <message>
        <source>Most recent
draw on file</source>
        <translation>Letzte Ziehung
im Archiv</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPassFilters</name>
    <message>
        <source>Select number of filters categories  to pass</source>
        <translation>Anzahl der zu erfüllenden Filterkategorien wählen</translation>
    </message>
    <message>
        <source>Select the number of correct filter categories you expect for  the next draw</source>
        <translation>Wählen Sie, wie viele Filterkategorien Sie bei der nächsten Ziehung als richtig erwarten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Correct Filter Cats</source>
        <translation>Richtige Filterkat.</translation>
    </message>
    <message>
        <source>Jackpots Won</source>
        <translation>Geknackte Jackpots</translation>
    </message>
    <message>
        <source>Build Lines</source>
        <translation>Reihen erzeugen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPerm</name>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation>Reduzierung des Reihensatzes einrichten</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>&amp;Standardreduzierung</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>&amp;Optimale Reduzierung</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Wenn eine Reihe der vollen Liste den Jackpot gewinnt...</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Wenigste Tipps</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Höchste Gewinne</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Optimieren für</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>Anzahl Durchläufe</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Geforderte Gewinngarantie der reduzierten Liste</translation>
    </message>
    <message>
        <source>Winning entries</source>
        <translation>Gewinntipps</translation>
    </message>
    <message>
        <source>Numbers correct</source>
        <translation>Richtige Zahlen</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Mindestens 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Mindestens 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Mindestens 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Mindestens 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Mindestens 10</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>mit</translation>
    </message>
    <message>
        <source>At least &amp;%1</source>
        <translation>Mindestens &amp;%1</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPermResults</name>
    <message>
        <source>If the full list contains the winning line</source>
        <translation>Wenn die volle Liste die Gewinnreihe enthält</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>&amp;Reduzierte Garantie</translation>
    </message>
    <message>
        <source>&amp;Improve...</source>
        <translation>&amp;Verbessern...</translation>
    </message>
    <message>
        <source>Search for a shorter list with the same guarantee</source>
        <translation>Eine kürzere Liste mit derselben Garantie suchen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPermbox</name>
    <message>
        <source>Building Reduced List</source>
        <translation>Reduzierte Liste wird erzeugt</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Größe der reduzierten Liste :</translation>
    </message>
    <message>
        <source>Best list so far</source>
        <translation>Beste Liste bisher</translation>
    </message>
    <message>
        <source>This pass:</source>
        <translation>Dieser Durchlauf:</translation>
    </message>
    <message>
        <source>All passes:</source>
        <translation>Alle Durchläufe:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintCoupSetup</name>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Spielscheindruck einrichten</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation>&amp;Spiegelverkehrt drucken</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Ränder oben links</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>Hauptfeld, Rand x:</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>Hauptfeld, Rand y:</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>Zusatzzahlen, Rand x:</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>Zusatzzahlen, Rand y:</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Druckerränder</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>Druckerränder &amp;ermitteln</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Seitenrand:</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Alle Maße in Einheiten von 0,1 mm.</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>&amp;Testdruck</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintRange</name>
    <message>
        <source>Printing Coupons</source>
        <translation>Spielscheine werden gedruckt</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>Reihen werden gedruckt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>&amp;Alle drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Drucken:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Seiten drucken:</translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.
To print a range of coupons enter the start and end
coupon numbers, e.g. 12, 24.</source>
        <translation>Für einen einzelnen Spielschein dessen Nummer eingeben.
Für einen Bereich von Spielscheinen die erste und letzte
Nummer eingeben, z. B. 12, 24.</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrnMargins</name>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Druckerränder ermitteln</translation>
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
        <translation>Wählen Sie OK, um eine senkrechte und eine waagerechte Linie
in die obere linke Ecke eines leeren Blatt Papiers zu drucken.

Messen Sie den Abstand von der Oberkante des Papiers bis
zur waagerechten Linie („Top“) und geben Sie ihn als
oberen Rand ein; messen Sie den Abstand von der linken Kante
des Papiers bis zur senkrechten Linie („Side“) und
geben Sie ihn als Seitenrand ein.

Alle Maße in Einheiten von 0,1 mm.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelReducedGuar</name>
    <message>
        <source>No. of entries.</source>
        <translation>Anzahl Tipps.</translation>
    </message>
    <message>
        <source>Reduced Guarantee</source>
        <translation>Reduzierte Garantie</translation>
    </message>
    <message>
        <source>Results if the full list contains the winning line.</source>
        <translation>Ergebnis, wenn die volle Liste die Gewinnreihe enthält.</translation>
    </message>
    <message>
        <source>Probability that these entries will
contain at least %1 correct numbers.</source>
        <translation>Wahrscheinlichkeit, dass diese Tipps
mindestens %1 Richtige enthalten.</translation>
    </message>
    <message>
        <source>Select required guarantee level.</source>
        <translation>Gewünschte Garantiestufe wählen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelResultsImport</name>
    <message>
        <source>Import Results File - %1</source>
        <translation>Ergebnisdatei importieren – %1</translation>
    </message>
    <message>
        <source>How the file is read</source>
        <translation>Wie die Datei gelesen wird</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Column names</source>
        <translation>Spaltennamen</translation>
    </message>
    <message>
        <source>A draw</source>
        <translation>Eine Ziehung</translation>
    </message>
    <message>
        <source>ROLE:COLUMNS items, columns counted from 1: date, day, month, year, draw, main, bonus, winners=CATEGORY, prize=CATEGORY, e.g. date:1,main:2-7,bonus:8</source>
        <translation>Angaben ROLLE:SPALTEN, Spalten ab 1 gezählt: date, day, month, year, draw, main, bonus, winners=KLASSE, prize=KLASSE, z. B. date:1,main:2-7,bonus:8</translation>
    </message>
    <message>
        <source>first date (YYYY-MM-DD)</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>last date (YYYY-MM-DD)</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Ask for each date</source>
        <translation>Bei jedem Datum fragen</translation>
    </message>
    <message>
        <source>Replace the history&apos;s draws</source>
        <translation>Die Ziehungen des Archivs ersetzen</translation>
    </message>
    <message>
        <source>Keep the history&apos;s draws</source>
        <translation>Die Ziehungen des Archivs behalten</translation>
    </message>
    <message>
        <source>only when another file holds them</source>
        <translation>nur aus eigener Datei</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Dates:</source>
        <translation>Da&amp;ten:</translation>
    </message>
    <message>
        <source>First &amp;row:</source>
        <translation>Erste &amp;Zeile:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Datumsbereich:</translation>
    </message>
    <message>
        <source>Bonus file:</source>
        <translation>Zusatzzahlen-Datei:</translation>
    </message>
    <message>
        <source>Dates held &amp;already:</source>
        <translation>Bereits &amp;vorhandene Daten:</translation>
    </message>
    <message>
        <source>What the import will do</source>
        <translation>Was der Import tun wird</translation>
    </message>
    <message>
        <source>Use the dates that &amp;fit</source>
        <translation>&amp;Passende Daten verwenden</translation>
    </message>
    <message>
        <source>Rows that will be refused:</source>
        <translation>Zeilen, die abgelehnt werden:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Spalten: %1</translation>
    </message>
    <message>
        <source>The date range needs dates like 2015-10-10.</source>
        <translation>Der Datumsbereich braucht Daten wie 2015-10-10.</translation>
    </message>
    <message>
        <source>Reading the results file...</source>
        <translation>Die Ergebnisdatei wird gelesen...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Ergebnisdatei importieren</translation>
    </message>
    <message>
        <source>%1, separated by %2%3.</source>
        <translation>%1, getrennt durch %2%3.</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>, column names in the first row</source>
        <translation>, Spaltennamen in der ersten Zeile</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>(%1 more rows refused)</source>
        <translation>(%1 weitere Zeilen abgelehnt)</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelResultsSource</name>
    <message>
        <source>Results Source</source>
        <translation>Ergebnisquelle</translation>
    </message>
    <message>
        <source>%1 publishes the draws of %2 in these files:</source>
        <translation>%1 veröffentlicht die Ziehungen von %2 in diesen Dateien:</translation>
    </message>
    <message>
        <source>None known: no results file is known for %1. Add the address of a results file that its lottery publishes (CSV or text, or a zip archive holding one).</source>
        <translation>Keine bekannt: Für %1 ist keine Ergebnisdatei bekannt. Fügen Sie die Adresse einer Ergebnisdatei hinzu, die der Veranstalter veröffentlicht (CSV oder Text oder ein ZIP-Archiv mit einer solchen Datei).</translation>
    </message>
    <message>
        <source>The results files of %1:</source>
        <translation>Die Ergebnisdateien von %1:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>detected (e.g. date:1,main:2-7,bonus:8)</source>
        <translation>erkannt (z. B. date:1,main:2-7,bonus:8)</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Erkannt</translation>
    </message>
    <message>
        <source>Yes, the first row names the columns</source>
        <translation>Ja, die erste Zeile nennt die Spalten</translation>
    </message>
    <message>
        <source>No, the first row is a draw</source>
        <translation>Nein, die erste Zeile ist eine Ziehung</translation>
    </message>
    <message>
        <source>the one .csv or .txt file</source>
        <translation>die eine .csv- oder .txt-Datei</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>(empty: all its draws)</source>
        <translation>(leer: alle Ziehungen)</translation>
    </message>
    <message>
        <source>Selected source</source>
        <translation>Gewählte Quelle</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Draws &amp;from:</source>
        <translation>Ziehungen a&amp;b:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>Date f&amp;ormat:</source>
        <translation>Datums&amp;format:</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <translation>&amp;Kopfzeile:</translation>
    </message>
    <message>
        <source>File in a &amp;zip archive:</source>
        <translation>Datei im &amp;ZIP-Archiv:</translation>
    </message>
    <message>
        <source>Chec&amp;k for new draws whenever this lottery is opened</source>
        <translation>Bei jedem Öffnen dieser Lotterie auf neue Ziehungen &amp;prüfen</translation>
    </message>
    <message>
        <source>Type the address of the results file.</source>
        <translation>Geben Sie die Adresse der Ergebnisdatei ein.</translation>
    </message>
    <message>
        <source>The dates need the form YYYY-MM-DD, e.g. 2015-10-10.</source>
        <translation>Die Daten brauchen die Form JJJJ-MM-TT, z. B. 2015-10-10.</translation>
    </message>
    <message>
        <source>Source %1: %2</source>
        <translation>Quelle %1: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSalin</name>
    <message>
        <source>Save Line Set</source>
        <translation>Reihensatz speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern als</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Neuer Reihensatz</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>Aktuellen Satz &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Titel des Reihensatzes:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSaveFilt</name>
    <message>
        <source>Filter file:  %1</source>
        <translation>Filterdatei:  %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern als</translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation>Titel des Filtersatzes:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSelFilt</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSelln</name>
    <message>
        <source>Select Line Set</source>
        <translation>Reihensatz auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSettings</name>
    <message>
        <source>Lottery Settings</source>
        <translation>Lotterie-Einstellungen</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Dieselben Kugeln wie die Hauptziehung</translation>
    </message>
    <message>
        <source>Separate set of bonus balls</source>
        <translation>Eigene Kugeln für die Zusatzzahlen</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Mehrere Ziehungen am Tag</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Vor den &amp;Betrag setzen</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 Zusatzzahl richtig</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 Zusatzzahlen richtig</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>&amp;Spielschein-Layout</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>Nur an &amp;gewählten Tagen spielen</translation>
    </message>
    <message>
        <source>Results &amp;Source…</source>
        <translation>Ergebnis&amp;quelle…</translation>
    </message>
    <message>
        <source>Once the new lottery is saved, Lottery Settings gives its results source.</source>
        <translation>Sobald die neue Lotterie gespeichert ist, nennt Lotterie-Einstellungen ihre Ergebnisquelle.</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotterie</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Name der Lotterie:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>How the lottery&apos;s draw is made: balls drawn, from how many (a noun).</extracomment>
        <translation>Ziehung</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Gezogene Kugeln:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Aus:</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Gezogene Zusatzzahlen:</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>Anzahl Zusatzzahl-Kugeln:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Währungszeichen:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Weitere Gewinne</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 Zusatzzahl</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 Zusatzzahlen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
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
        <translation>Vandor listet Sätze von Gewinn-Gruppenfiltern auf, die auf einer
Analyse früherer Ergebnisse beruhen.

Diese Filtersätze sind ein guter Ausgangspunkt, um einen
eigenen Filtersatz zu entwickeln. Sie erreichen sie über die
Symbolleiste oder das Menü Analyse.

Ein anderer Weg ist, „heiße“ oder „kalte“ Filter zu wählen.
Diese erreichen Sie über das Menü Zorvex.

Klicken Sie auf „Laden“, um einige Gruppenfilter zu laden.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of
numbers.

One way of doing this is to select numbers by placing the
mouse cursor over the bar corresponding to the required
number and clicking the left mouse button.

Or you can use of the &quot;Winning Number Set&quot; feature to
generate a set of numbers for you.</source>
        <translation>Als Nächstes können Sie weitere Filter auf Grundlage von
Zahlensätzen anlegen.

Dazu können Sie Zahlen auswählen, indem Sie den
Mauszeiger über den Balken der gewünschten Zahl
bewegen und die linke Maustaste klicken.

Oder Sie lassen sich mit der Funktion „Gewinn-Zahlensatz“
einen Zahlensatz vorschlagen.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the
Zorvex.

Go back to add more filters if you want to.

The next step is to run the Zorvex to generate a list of
possible lottery entries based on these filters.</source>
        <translation>Sie haben jetzt einige Gruppen- und Zahlenfilter in den
Zorvex geladen.

Gehen Sie zurück, wenn Sie weitere Filter hinzufügen möchten.

Im nächsten Schritt erzeugt der Zorvex eine Liste
möglicher Lottotipps auf Grundlage dieser Filter.</translation>
    </message>
    <message>
        <source>You may find that the Zorvex has found no lines which
match your filters, or it may have found a much larger number
than you could possibly want.

The next 2 screens describe ways of dealing with these
outcomes.</source>
        <translation>Vielleicht hat der Zorvex keine Reihen gefunden, die
Ihre Filter erfüllen, oder weit mehr, als Sie
spielen möchten.

Die nächsten 2 Seiten zeigen, wie Sie damit
umgehen können.</translation>
    </message>
    <message>
        <source>No lines found:

     - change the build options to accept lines which fail
        one or more  filters.

     - go back and change your number sets.

     - go back and choose new group filters.</source>
        <translation>Keine Reihen gefunden:

     - Erzeugungsoptionen ändern, sodass Reihen angenommen werden,
        die einen oder mehrere Filter nicht erfüllen.

     - zurückgehen und die Zahlensätze ändern.

     - zurückgehen und neue Gruppenfilter wählen.</translation>
    </message>
    <message>
        <source>Too many lines found:

     - select &quot;Reduce&quot; to reduce the list size - the Help file
        explains the features available and how to use them.

     - check &quot;Build reduced list&quot; in the build options and
        rebuild the list.</source>
        <translation>Zu viele Reihen gefunden:

     - „Reduzieren“ wählen, um die Liste zu verkürzen – die Hilfe
        erklärt die Möglichkeiten und ihre Bedienung.

     - „Reduzierte Liste erzeugen“ in den Erzeugungsoptionen markieren
        und die Liste neu erzeugen.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you
can test them to see how they would have performed if you
had entered them in earlier draws.

Good luck!</source>
        <translation>Wenn Sie mit Ihrer Liste von Lottotipps zufrieden sind, können
Sie prüfen, wie sie abgeschnitten hätten, wenn Sie sie
in früheren Ziehungen gespielt hätten.

Viel Glück!</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Einige
Gruppenfilter
laden</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Einige
Zahlenfilter
laden</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Lotto-
tipps
erzeugen</translation>
    </message>
    <message>
        <source>Zorvex
options</source>
        <translation>Zorvex-
Optionen</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Lotto-
tipps
reduzieren</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Tipps
prüfen
</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Schnellstart-Assistent</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelStat</name>
    <message>
        <source>Import &amp;Results File…</source>
        <translation>&amp;Ergebnisdatei importieren…</translation>
    </message>
    <message>
        <source>&amp;Fetch the Draws from %1</source>
        <translation>Ziehungen von %1 &amp;holen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSupport</name>
    <message>
        <source>Vandor Support</source>
        <translation>Vandor-Support</translation>
    </message>
    <message>
        <source>Describe your question or problem:</source>
        <translation>Beschreiben Sie Ihre Frage oder Ihr Problem:</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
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
        <translation>Vandor bietet eine Reihe leistungsfähiger Werkzeuge, die Ihnen helfen,
Tipps für Ihre Lieblingslotterie auszuwählen.

Es enthält Datendateien für die meisten großen Lotterien mit 5 und 6
Kugeln aus aller Welt.

Klicken Sie auf Weiter für einen Rundgang durch das Vandor-System.</translation>
    </message>
    <message>
        <source>Vandor uses filters to isolate selected entries.

Filters can be combined to generate a wide range
of selection criteria.

There are two kinds of filter:

    Group filters.
    Number filters.

Some group filters can be defined by the user.</source>
        <translation>Vandor verwendet Filter, um ausgewählte Tipps herauszufiltern.

Filter lassen sich kombinieren und ergeben eine große Auswahl
an Auswahlkriterien.

Es gibt zwei Arten von Filtern:

    Gruppenfilter.
    Zahlenfilter.

Einige Gruppenfilter kann der Benutzer selbst festlegen.</translation>
    </message>
    <message>
        <source>Group filters group numbers in various ways -
e.g. odd and even.

You specify how the numbers in your entries
should be distributed between these groups.

So, picking 2-4 in the Odd-Even filter selects entries which
contain 2 odd and 4 even numbers.</source>
        <translation>Gruppenfilter teilen die Zahlen auf verschiedene Weise ein –
z. B. in ungerade und gerade.

Sie legen fest, wie sich die Zahlen Ihrer Tipps
auf diese Gruppen verteilen sollen.

So wählt 2-4 im Filter Ungerade – Gerade Tipps mit
2 ungeraden und 4 geraden Zahlen.</translation>
    </message>
    <message>
        <source>Number filters accept or reject numbers according
to their value, for example by testing whether they
belong to a set of numbers which you have defined.

Vandor identifies the most commonly occurring pairs and
groups of 3 numbers in past lottery results and allows you
to use them to create filters.</source>
        <translation>Zahlenfilter nehmen Zahlen nach ihrem Wert an oder
verwerfen sie, zum Beispiel indem sie prüfen, ob sie zu
einem von Ihnen festgelegten Zahlensatz gehören.

Vandor ermittelt die häufigsten Paare und Gruppen von
3 Zahlen in früheren Lottoergebnissen, und Sie können
daraus Filter anlegen.</translation>
    </message>
    <message>
        <source>Once a set of filters has been chosen, select &quot;Build Lines&quot;
to bring the powerful Zorvex Engine into action.

This tests every possible lottery entry against your filters.

Entries which pass the filters are saved for you to view or to
process further.</source>
        <translation>Ist ein Filtersatz gewählt, bringt „Reihen erzeugen“
die leistungsfähige Zorvex-Engine zum Einsatz.

Sie prüft jeden möglichen Lottotipp gegen Ihre Filter.

Tipps, die die Filter erfüllen, werden gespeichert, damit Sie sie
ansehen oder weiter bearbeiten können.</translation>
    </message>
    <message>
        <source>When you have a list of possible lottery entries, you can
check them against past results, save them to file, or
print them directly onto your lottery coupons.

If the number of entries is too large, Vandor can produce
a much shorter list which is guaranteed to win at least
a smaller prize if the full list holds the jackpot.</source>
        <translation>Haben Sie eine Liste möglicher Lottotipps, können Sie
sie mit früheren Ergebnissen vergleichen, in einer Datei speichern
oder direkt auf Ihre Spielscheine drucken.

Sind es zu viele Tipps, erstellt Vandor eine viel
kürzere Liste, die mindestens einen kleineren Gewinn
garantiert, wenn die volle Liste den Jackpot enthält.</translation>
    </message>
    <message>
        <source>Vandor tools include:

Winning filters - a list of the filters which have won
most jackpots in the past.

Winning numbers - the number sets which have done best in
past draws.

The Line analyser - finds the filters which match any
specified line.</source>
        <translation>Zu den Werkzeugen von Vandor gehören:

Gewinnfilter – eine Liste der Filter, die in der Vergangenheit
die meisten Jackpots geknackt haben.

Gewinnzahlen – die Zahlensätze, die in früheren Ziehungen
am besten abgeschnitten haben.

Die Reihenanalyse – findet die Filter, die zu einer
beliebigen Reihe passen.</translation>
    </message>
    <message>
        <source>Getting started:

The &quot;Quick Start Wizard&quot; helps you to build and use
a set of filters.

It takes you through easy to follow steps to generate
and test a list of lottery entries.

Good luck!</source>
        <translation>Erste Schritte:

Der „Schnellstart-Assistent“ hilft Ihnen, einen Filtersatz
zu erstellen und zu nutzen.

Er führt Sie in einfachen Schritten dazu, eine Liste
von Lottotipps zu erzeugen und zu prüfen.

Viel Glück!</translation>
    </message>
    <message>
        <source>Vandor - A Quick Guide</source>
        <translation>Vandor – Eine Kurzanleitung</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>Don&apos;t show this screen again.</source>
        <translation>Diese Seite nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Schnellstart</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Beispiele</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUpdateDraws</name>
    <message>
        <source>Update Draws</source>
        <translation>Ziehungen aktualisieren</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUpdateServer</name>
    <message>
        <source>Update Server</source>
        <translation>Update-Server</translation>
    </message>
    <message>
        <source>The address of the web server that offers new lotteries, the latest draws and news (for example http://127.0.0.1:8000). Leave it empty to work offline.</source>
        <translation>Die Adresse des Webservers, der neue Lotterien, die neuesten Ziehungen und Neuigkeiten anbietet (zum Beispiel http://127.0.0.1:8000). Leer lassen, um offline zu arbeiten.</translation>
    </message>
    <message>
        <source>none: work offline</source>
        <translation>keiner: offline arbeiten</translation>
    </message>
    <message>
        <source>The update server&apos;s address must begin with http:// or https:// and name a host.</source>
        <translation>Die Adresse des Update-Servers muss mit http:// oder https:// beginnen und einen Host nennen.</translation>
    </message>
    <message>
        <source>&amp;Check for updates now</source>
        <translation>Jetzt nach &amp;Updates suchen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUser</name>
    <message>
        <source>User defined - %1</source>
        <translation>Benutzerdefiniert – %1</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Festlegen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWebMessages</name>
    <message>
        <source>News, Hints and Tips</source>
        <translation>Neuigkeiten, Hinweise und Tipps</translation>
    </message>
    <message>
        <source>&amp;Visit The Vandor Web Site</source>
        <translation>Die Vandor-&amp;Website besuchen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWeekdays</name>
    <message>
        <source>Set Draws to Play</source>
        <translation>Zu spielende Ziehungen festlegen</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>Alle Ziehungen s&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>&amp;Nur gewählte Ziehungen spielen</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Sonntag</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Montag</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Dienstag</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Mi&amp;ttwoch</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>D&amp;onnerstag</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Freitag</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>S&amp;amstag</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinCount</name>
    <message>
        <source>Winning Lines</source>
        <translation>Gewinnreihen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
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
        <translation>Fünf Richtige + Zusatzzahl</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>Fünf Richtige</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>Vier Richtige + Zusatzzahl</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>Vier Richtige</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>Drei Richtige + Zusatzzahl</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>Drei Richtige</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>Zwei Richtige + Zusatzzahl</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>Zwei Richtige</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>Ein Richtiger + Zusatzzahl</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>Ein Richtiger</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Nur Zusatzzahl</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Gewinnreihe – Lottoziehung</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The lottery draw shown (a noun).</extracomment>
        <translation>Ziehung</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Draw:</source>
        <extracomment>Which draw of the day: 1, 2, ... (a noun).</extracomment>
        <translation>Ziehung:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Zusatzzahl:</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>Anzahl Gewinner</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Gewinnsumme</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinFiltSetup</name>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Gewinnfilter – Einrichtung</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Gewinnfilter berechnen aus</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinFilters</name>
    <message>
        <source>Filters
in set</source>
        <translation>Filter
im Satz</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Abgedeckte
Jackpots</translation>
    </message>
    <message>
        <source>Draw
history</source>
        <translation>Ziehungs-
verlauf</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>Filter &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>&amp;Einrichten...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%1 filter sets allowing between %2 and %3 filters to fail.</source>
        <translation>
            <numerusform>%1 Filtersatz, bei dem %2 bis %3 Filter nicht erfüllt sein dürfen.</numerusform>
            <numerusform>%1 Filtersätze, bei denen %2 bis %3 Filter nicht erfüllt sein dürfen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No filter set covers enough of the draws.</source>
        <translation>Kein Filtersatz deckt genügend Ziehungen ab.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinline</name>
    <message>
        <source>Six</source>
        <extracomment>Rows of the prize table: how many main numbers are correct.</extracomment>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 Zusatzzahlen richtig</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 Zusatzzahl richtig</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 Zusatzzahlen richtig</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Gewinnreihen-Editor</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The lottery draw being edited (a noun).</extracomment>
        <translation>Ziehung</translation>
    </message>
    <message>
        <source>Draw:</source>
        <extracomment>Which draw of the day: 1, 2, ... (a noun).</extracomment>
        <translation>Ziehung:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Zusatzzahl:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>Winners and winnings</source>
        <translation>Gewinner und Gewinnsummen</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Gewinnsumme</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Amounts may be typed with &quot;.&quot; or &quot;,&quot; groups.</source>
        <translation>Beträge dürfen mit „.“ oder „,“ als Tausendertrennzeichen eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinners</name>
    <message>
        <source>Winning Entries</source>
        <translation>Gewinntipps</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>Ziehung &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Gewinntipps:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Geprüfte Ziehungen:</translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation>Geprüfte Tipps:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtige</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Winning draws</source>
        <translation>Gewinnziehungen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinsets</name>
    <message>
        <source>&lt;pre&gt;  Numbers  Jackpots   Draw history
  in set   covered&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;  Zahlen   Jackpots    Ziehungsverlauf
  im Satz  abgedeckt&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>Numbers:%1</source>
        <translation>Zahlen:%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 number sets with between %2 and %3 numbers selected from each set.</source>
        <translation>
            <numerusform>%1 Zahlensatz, aus dem %2 bis %3 Zahlen gewählt werden.</numerusform>
            <numerusform>%1 Zahlensätze, aus denen jeweils %2 bis %3 Zahlen gewählt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>Satz &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation>Standard-Symbolleiste</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::ChartView</name>
    <message>
        <source>No number pairs found.</source>
        <translation>Keine Zahlenpaare gefunden.</translation>
    </message>
    <message>
        <source>No number triads found.</source>
        <translation>Keine Zahlendrillinge gefunden.</translation>
    </message>
    <message>
        <source>No numbers found.</source>
        <translation>Keine Zahlen gefunden.</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Max. %1</translation>
    </message>
    <message>
        <source>Min %1</source>
        <translation>Min. %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CommandTable</name>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>Lotterie ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Eine andere Lotterie öffnen</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Lotterie öffnen</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>Lotterie &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Change the settings of the current lottery</source>
        <translation>Die Einstellungen der aktuellen Lotterie ändern</translation>
    </message>
    <message>
        <source>Edit Lottery</source>
        <translation>Lotterie bearbeiten</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>&amp;Neue Lotterie</translation>
    </message>
    <message>
        <source>Create a lottery of your own</source>
        <translation>Eine eigene Lotterie anlegen</translation>
    </message>
    <message>
        <source>New Lottery</source>
        <translation>Neue Lotterie</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>Filterdatei &amp;öffnen</translation>
    </message>
    <message>
        <source>Use another filter file of this lottery size</source>
        <translation>Eine andere Filterdatei dieser Lotteriegröße verwenden</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Filterdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>Neue Filter&amp;datei</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Eine neue Filterdatei beginnen</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Neue Filterdatei</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>Arbeitsdatei &amp;exportieren</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Eine Arbeitsdatei in einen anderen Ordner kopieren</translation>
    </message>
    <message>
        <source>Export a Working File</source>
        <translation>Arbeitsdatei exportieren</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>Arbeitsdatei &amp;importieren</translation>
    </message>
    <message>
        <source>Copy a working file into the data folder</source>
        <translation>Eine Arbeitsdatei in den Datenordner kopieren</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Arbeitsdatei importieren</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>An &amp;Drucker senden</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Die aktuellen Reihen drucken</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Reihen drucken</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>In &amp;Datei schreiben</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Die aktuellen Reihen in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Lines to File</source>
        <translation>Reihen in Datei</translation>
    </message>
    <message>
        <source>Send to &amp;CSV File...</source>
        <translation>In &amp;CSV-Datei schreiben...</translation>
    </message>
    <message>
        <source>Write the current lines to a CSV file, one column per number</source>
        <translation>Die aktuellen Reihen in eine CSV-Datei schreiben, eine Spalte je Zahl</translation>
    </message>
    <message>
        <source>Lines to CSV File</source>
        <translation>Reihen in CSV-Datei</translation>
    </message>
    <message>
        <source>Print the group statistics</source>
        <translation>Die Gruppenstatistik drucken</translation>
    </message>
    <message>
        <source>Print Group Statistics</source>
        <translation>Gruppenstatistik drucken</translation>
    </message>
    <message>
        <source>Write the group statistics to a text file</source>
        <translation>Die Gruppenstatistik in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Group Statistics to File</source>
        <translation>Gruppenstatistik in Datei</translation>
    </message>
    <message>
        <source>Print the draws statistics</source>
        <translation>Die Ziehungsstatistik drucken</translation>
    </message>
    <message>
        <source>Print Draws Statistics</source>
        <translation>Ziehungsstatistik drucken</translation>
    </message>
    <message>
        <source>Write the draws statistics to a text file</source>
        <translation>Die Ziehungsstatistik in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Draws Statistics to File</source>
        <translation>Ziehungsstatistik in Datei</translation>
    </message>
    <message>
        <source>Print the number statistics</source>
        <translation>Die Zahlenstatistik drucken</translation>
    </message>
    <message>
        <source>Print Number Statistics</source>
        <translation>Zahlenstatistik drucken</translation>
    </message>
    <message>
        <source>Write the number statistics to a text file</source>
        <translation>Die Zahlenstatistik in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Number Statistics to File</source>
        <translation>Zahlenstatistik in Datei</translation>
    </message>
    <message>
        <source>Print the number pair statistics</source>
        <translation>Die Statistik der Zahlenpaare drucken</translation>
    </message>
    <message>
        <source>Print Pair Statistics</source>
        <translation>Paarstatistik drucken</translation>
    </message>
    <message>
        <source>Write the number pair statistics to a text file</source>
        <translation>Die Statistik der Zahlenpaare in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Pair Statistics to File</source>
        <translation>Paarstatistik in Datei</translation>
    </message>
    <message>
        <source>Print the number triad statistics</source>
        <translation>Die Statistik der Zahlendrillinge drucken</translation>
    </message>
    <message>
        <source>Print Triad Statistics</source>
        <translation>Drillingsstatistik drucken</translation>
    </message>
    <message>
        <source>Write the number triad statistics to a text file</source>
        <translation>Die Statistik der Zahlendrillinge in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Triad Statistics to File</source>
        <translation>Drillingsstatistik in Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Save your work and quit Sorvanta</source>
        <translation>Ihre Arbeit speichern und Sorvanta beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>&amp;Schnellstart-Assistent</translation>
    </message>
    <message>
        <source>Build a filter set step by step</source>
        <translation>Einen Filtersatz Schritt für Schritt aufbauen</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Schnellstart-Assistent</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>&amp;Heiße und kalte Filter</translation>
    </message>
    <message>
        <source>Choose filters by how hot or cold their groups are</source>
        <translation>Filter danach wählen, wie heiß oder kalt ihre Gruppen sind</translation>
    </message>
    <message>
        <source>Hot and Cold Filters</source>
        <translation>Heiße und kalte Filter</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>Heiße &amp;Zahlensätze</translation>
    </message>
    <message>
        <source>Find the number sets that covered recent draws</source>
        <translation>Die Zahlensätze finden, die die letzten Ziehungen abgedeckt haben</translation>
    </message>
    <message>
        <source>Hot Number Sets</source>
        <translation>Heiße Zahlensätze</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>Aktuelle Filter &amp;entfernen</translation>
    </message>
    <message>
        <source>Clear every filter of the current filter set</source>
        <translation>Alle Filter des aktuellen Filtersatzes löschen</translation>
    </message>
    <message>
        <source>Remove Current Filters</source>
        <translation>Aktuelle Filter entfernen</translation>
    </message>
    <message>
        <source>&amp;Copy filter set</source>
        <translation>Filtersatz &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the current filter set to the clipboard</source>
        <translation>Den aktuellen Filtersatz in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Filter Set</source>
        <translation>Filtersatz kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste filter set</source>
        <translation>Filtersatz einf&amp;ügen</translation>
    </message>
    <message>
        <source>Take a filter set from the clipboard</source>
        <translation>Einen Filtersatz aus der Zwischenablage übernehmen</translation>
    </message>
    <message>
        <source>Paste Filter Set</source>
        <translation>Filtersatz einfügen</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>&amp;Filtersatz laden</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Einen gespeicherten Filtersatz laden</translation>
    </message>
    <message>
        <source>Load Filter Set</source>
        <translation>Filtersatz laden</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>&amp;Reihensatz laden</translation>
    </message>
    <message>
        <source>Load a saved set of lines</source>
        <translation>Einen gespeicherten Reihensatz laden</translation>
    </message>
    <message>
        <source>Load Line Set</source>
        <translation>Reihensatz laden</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>&amp;Aktuelle Filter speichern</translation>
    </message>
    <message>
        <source>Save the current filter set under a title</source>
        <translation>Den aktuellen Filtersatz unter einem Titel speichern</translation>
    </message>
    <message>
        <source>Save Current Filters</source>
        <translation>Aktuelle Filter speichern</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Aktuelle Reihen s&amp;peichern</translation>
    </message>
    <message>
        <source>Save the current lines under a title</source>
        <translation>Die aktuellen Reihen unter einem Titel speichern</translation>
    </message>
    <message>
        <source>Save Current Lines</source>
        <translation>Aktuelle Reihen speichern</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>Filtersatz &amp;löschen</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Einen gespeicherten Filtersatz löschen</translation>
    </message>
    <message>
        <source>Delete Filter Set</source>
        <translation>Filtersatz löschen</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>Reihensatz l&amp;öschen</translation>
    </message>
    <message>
        <source>Delete a saved set of lines</source>
        <translation>Einen gespeicherten Reihensatz löschen</translation>
    </message>
    <message>
        <source>Delete Line Set</source>
        <translation>Reihensatz löschen</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>Re&amp;iheneditor</translation>
    </message>
    <message>
        <source>View and edit the current lines</source>
        <translation>Die aktuellen Reihen ansehen und bearbeiten</translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation>Reiheneditor</translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation>&amp;TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>Show and type dates day first</source>
        <translation>Daten mit dem Tag zuerst anzeigen und eingeben</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Tag zuerst</translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation>&amp;MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>Show and type dates month first</source>
        <translation>Daten mit dem Monat zuerst anzeigen und eingeben</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Monat zuerst</translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation>Ein-Klick-Prognose</translation>
    </message>
    <message>
        <source>Predict and reduce in one step</source>
        <translation>Vorhersagen und reduzieren in einem Schritt</translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation>&amp;Reihenanalyse</translation>
    </message>
    <message>
        <source>Analyse one line group by group</source>
        <translation>Eine Reihe Gruppe für Gruppe analysieren</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Reihenanalyse</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Ziehungsarchiv</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Die früheren Ziehungen ansehen und bearbeiten</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ziehungsarchiv</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>&amp;Gewinnzahlen</translation>
    </message>
    <message>
        <source>Chart of the winning numbers; choose number filters</source>
        <translation>Diagramm der Gewinnzahlen; Zahlenfilter wählen</translation>
    </message>
    <message>
        <source>Winning Numbers</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>Gewinn&amp;filter</translation>
    </message>
    <message>
        <source>Filter sets that would have caught past jackpots</source>
        <translation>Filtersätze, die frühere Jackpots erfasst hätten</translation>
    </message>
    <message>
        <source>Winning Filters</source>
        <translation>Gewinnfilter</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>Fil&amp;terfenster</translation>
    </message>
    <message>
        <source>Bring the Filters window to the front</source>
        <translation>Das Filterfenster in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Filters Window</source>
        <translation>Filterfenster</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>Gr&amp;uppenstatistik</translation>
    </message>
    <message>
        <source>Bring the Group Statistics window to the front</source>
        <translation>Das Fenster Gruppenstatistik in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Group Statistics</source>
        <translation>Gruppenstatistik</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>Ziehungs&amp;statistik</translation>
    </message>
    <message>
        <source>Bring the Draws Statistics window to the front</source>
        <translation>Das Fenster Ziehungsstatistik in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Ziehungsstatistik</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Za&amp;hlenstatistik</translation>
    </message>
    <message>
        <source>Bring the Winning Numbers window to the front</source>
        <translation>Das Fenster Gewinnzahlen in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Number Statistics</source>
        <translation>Zahlenstatistik</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>Zahlen&amp;paare</translation>
    </message>
    <message>
        <source>Bring the Winning Pairs window to the front</source>
        <translation>Das Fenster Gewinnpaare in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Zahlenpaare</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>Zahlen&amp;drillinge</translation>
    </message>
    <message>
        <source>Bring the Winning Triads window to the front</source>
        <translation>Das Fenster Gewinndrillinge in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Zahlendrillinge</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>Archivdaten &amp;importieren</translation>
    </message>
    <message>
        <source>Read past draws from a text file</source>
        <translation>Frühere Ziehungen aus einer Textdatei lesen</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Archivdaten importieren</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>Archivdaten &amp;exportieren</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Die früheren Ziehungen in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Archivdaten exportieren</translation>
    </message>
    <message>
        <source>Import &amp;Results File...</source>
        <translation>Ergebnisdatei i&amp;mportieren...</translation>
    </message>
    <message>
        <source>Read past draws from a results file (CSV) as lotteries publish them</source>
        <translation>Frühere Ziehungen aus einer Ergebnisdatei (CSV) lesen, wie die Lotterien sie veröffentlichen</translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation>Ergebnisdatei importieren</translation>
    </message>
    <message>
        <source>&amp;Update Draws</source>
        <translation>Ziehungen &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Download the lottery&apos;s published results and add the new draws</source>
        <translation>Die veröffentlichten Ergebnisse der Lotterie herunterladen und die neuen Ziehungen hinzufügen</translation>
    </message>
    <message>
        <source>Update Draws</source>
        <translation>Ziehungen aktualisieren</translation>
    </message>
    <message>
        <source>Export Results &amp;File...</source>
        <translation>Ergebnisdatei e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Write the past draws to a CSV results file</source>
        <translation>Die früheren Ziehungen in eine CSV-Ergebnisdatei schreiben</translation>
    </message>
    <message>
        <source>Export Results File</source>
        <translation>Ergebnisdatei exportieren</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Die Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>&amp;Standard-Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Die Standard-Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation>Standard-Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>&amp;Ziehungs-Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Die Ziehungs-Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Draws Tool Bar</source>
        <translation>Ziehungs-Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>Der Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>Inde&amp;x...</translation>
    </message>
    <message>
        <source>The index of the help</source>
        <translation>Der Index der Hilfe</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hilfe-Index</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>Rund&amp;gang</translation>
    </message>
    <message>
        <source>A guided tour of Sorvanta</source>
        <translation>Ein Rundgang durch Sorvanta</translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation>Rundgang</translation>
    </message>
    <message>
        <source>&amp;Data and File Management</source>
        <translation>&amp;Daten und Dateiverwaltung</translation>
    </message>
    <message>
        <source>Help on the data folder and its files</source>
        <translation>Hilfe zum Datenordner und seinen Dateien</translation>
    </message>
    <message>
        <source>Data and File Management</source>
        <translation>Daten und Dateiverwaltung</translation>
    </message>
    <message>
        <source>Filte&amp;r Categories</source>
        <translation>Filter&amp;kategorien</translation>
    </message>
    <message>
        <source>Help on the filter categories</source>
        <translation>Hilfe zu den Filterkategorien</translation>
    </message>
    <message>
        <source>Filter Categories</source>
        <translation>Filterkategorien</translation>
    </message>
    <message>
        <source>&amp;Filters Window</source>
        <translation>&amp;Filterfenster</translation>
    </message>
    <message>
        <source>Help on the Filters window</source>
        <translation>Hilfe zum Filterfenster</translation>
    </message>
    <message>
        <source>Help on the line analyser</source>
        <translation>Hilfe zur Reihenanalyse</translation>
    </message>
    <message>
        <source>Line &amp;Editor</source>
        <translation>Reihen&amp;editor</translation>
    </message>
    <message>
        <source>Help on the line editor</source>
        <translation>Hilfe zum Reiheneditor</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Help on the statistics windows</source>
        <translation>Hilfe zu den Statistikfenstern</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Vandor Support</source>
        <translation>&amp;Vandor-Support</translation>
    </message>
    <message>
        <source>Write to Vandor support</source>
        <translation>An den Vandor-Support schreiben</translation>
    </message>
    <message>
        <source>Vandor Support</source>
        <translation>Vandor-Support</translation>
    </message>
    <message>
        <source>&amp;Vandor Web Site</source>
        <translation>&amp;Vandor-Website</translation>
    </message>
    <message>
        <source>Open the Vandor web site</source>
        <translation>Die Vandor-Website öffnen</translation>
    </message>
    <message>
        <source>Vandor Web Site</source>
        <translation>Vandor-Website</translation>
    </message>
    <message>
        <source>&amp;News, Hints and Tips</source>
        <translation>&amp;Neuigkeiten, Hinweise und Tipps</translation>
    </message>
    <message>
        <source>Read the latest news, hints and tips</source>
        <translation>Die neuesten Neuigkeiten, Hinweise und Tipps lesen</translation>
    </message>
    <message>
        <source>News, Hints and Tips</source>
        <translation>Neuigkeiten, Hinweise und Tipps</translation>
    </message>
    <message>
        <source>&amp;Update Server...</source>
        <translation>&amp;Update-Server...</translation>
    </message>
    <message>
        <source>Set the update server that offers lotteries, draws and news</source>
        <translation>Den Update-Server festlegen, der Lotterien, Ziehungen und Neuigkeiten anbietet</translation>
    </message>
    <message>
        <source>Update Server</source>
        <translation>Update-Server</translation>
    </message>
    <message>
        <source>&amp;About Vandor...</source>
        <translation>Ü&amp;ber Vandor...</translation>
    </message>
    <message>
        <source>Program information, version and copyright</source>
        <translation>Programminformationen, Version und Copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help on the window in use</source>
        <translation>Hilfe zum aktiven Fenster</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>Datei&amp;übertragung</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>&amp;Reihen drucken</translation>
    </message>
    <message>
        <source>Print &amp;Group Statistics</source>
        <translation>&amp;Gruppenstatistik drucken</translation>
    </message>
    <message>
        <source>Print Draws &amp;Statistics</source>
        <translation>Ziehungs&amp;statistik drucken</translation>
    </message>
    <message>
        <source>Print N&amp;umber Statistics</source>
        <translation>&amp;Zahlenstatistik drucken</translation>
    </message>
    <message>
        <source>Print Number P&amp;air Statistics</source>
        <translation>&amp;Paarstatistik drucken</translation>
    </message>
    <message>
        <source>Print Number &amp;Triad Statistics</source>
        <translation>Dr&amp;illingsstatistik drucken</translation>
    </message>
    <message>
        <source>&amp;Zorvex</source>
        <translation>&amp;Zorvex</translation>
    </message>
    <message>
        <source>Da&amp;te Format...</source>
        <translation>&amp;Datumsformat...</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Vandor on the Web</source>
        <translation>Vandor im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Spra&amp;che...</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Die Sprache des Programms wählen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::DrawsCheckOnOpen</name>
    <message>
        <source>Checking %1 for new draws…</source>
        <translation>%1 wird auf neue Ziehungen geprüft…</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <source>Check %1 for new draws each time this lottery opens?</source>
        <translation>%1 bei jedem Öffnen dieser Lotterie auf neue Ziehungen prüfen?</translation>
    </message>
    <message>
        <source>Check %1 for new draws of %2 each time the lottery opens? Lottery Settings &gt; Results Source changes the answer.</source>
        <translation>%1 bei jedem Öffnen der Lotterie auf neue Ziehungen von %2 prüfen? Lotterie-Einstellungen &gt; Ergebnisquelle ändert die Antwort.</translation>
    </message>
    <message>
        <source>The check for new draws was stopped; the history is unchanged.</source>
        <translation>Die Suche nach neuen Ziehungen wurde angehalten; das Archiv ist unverändert.</translation>
    </message>
    <message>
        <source>The check for new draws failed: %1</source>
        <translation>Die Suche nach neuen Ziehungen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 has no new draws.</source>
        <translation>%1 hat keine neuen Ziehungen.</translation>
    </message>
    <message>
        <source>%1 has a new draw; Update Draws brings it in.</source>
        <translation>%1 hat eine neue Ziehung; Ziehungen aktualisieren holt sie herein.</translation>
    </message>
    <message>
        <source>%1 has %2 new draws; Update Draws brings them in.</source>
        <translation>%1 hat %2 neue Ziehungen; Ziehungen aktualisieren holt sie herein.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::DrawsToolBar</name>
    <message>
        <source>Draws Tool Bar</source>
        <translation>Ziehungs-Symbolleiste</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Verwenden:</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Ziehungen von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Ziehungen gesamt:</translation>
    </message>
    <message>
        <source>Choose the first date in a calendar</source>
        <translation>Das erste Datum in einem Kalender wählen</translation>
    </message>
    <message>
        <source>Choose the last date in a calendar</source>
        <translation>Das letzte Datum in einem Kalender wählen</translation>
    </message>
    <message>
        <source>Select Draws</source>
        <translation>Ziehungen auswählen</translation>
    </message>
    <message>
        <source>All Draws</source>
        <translation>Alle Ziehungen</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::GroupBand</name>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Actual (%1 draws)</source>
        <translation>Tatsächlich (%1 Ziehungen)</translation>
    </message>
    <message>
        <source>Actual Intervals (all draws)</source>
        <translation>Tatsächliche Abstände (alle Ziehungen)</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Column headers: &quot;Expected: every N draws&quot;, &quot;Actual: drawn / every&quot;.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Draw History Intervals</source>
        <translation>Abstände im Ziehungsverlauf</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::GuiOnline</name>
    <message>
        <source>No update server is set, so there is no news or web site to show.

Set the server&apos;s address in Help &gt; Vandor on the Web &gt; Update Server....</source>
        <translation>Es ist kein Update-Server eingestellt, daher gibt es keine Neuigkeiten und keine Website.

Die Adresse des Servers stellen Sie ein unter Hilfe &gt; Vandor im Web &gt; Update-Server....</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::HelpWindow</name>
    <message>
        <source>Sorvanta Help</source>
        <translation>Sorvanta-Hilfe</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation>Sprache des Systems (%1)</translation>
    </message>
    <message>
        <source>A new choice applies when the program starts next.</source>
        <translation>Eine neue Wahl gilt ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::ReductionController</name>
    <message>
        <source>Stopped. </source>
        <translation>Angehalten. </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines instead of %2; every line of the full list was checked again (seed %3).</source>
        <translation>
            <numerusform>%1 Reihe statt %2; jede Reihe der vollen Liste wurde erneut geprüft (Startwert %3).</numerusform>
            <numerusform>%1 Reihen statt %2; jede Reihe der vollen Liste wurde erneut geprüft (Startwert %3).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every line of the full list has %1 correct numbers in the reduced list: nothing to improve.</source>
        <translation>Nicht jede Reihe der vollen Liste hat %1 Richtige in der reduzierten Liste: Es gibt nichts zu verbessern.</translation>
    </message>
    <message>
        <source>No shorter list was found in the time.</source>
        <translation>In der verfügbaren Zeit wurde keine kürzere Liste gefunden.</translation>
    </message>
    <message>
        <source>No list with this guarantee can be shorter.</source>
        <translation>Keine Liste mit dieser Garantie kann kürzer sein.</translation>
    </message>
    <message numerus="yes">
        <source>No list with this guarantee can be shorter than %1 lines.</source>
        <translation>
            <numerusform>Keine Liste mit dieser Garantie kann kürzer als %1 Reihe sein.</numerusform>
            <numerusform>Keine Liste mit dieser Garantie kann kürzer als %1 Reihen sein.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::StatisticsRows</name>
    <message>
        <source>of lines give 10 - 100 entries having</source>
        <translation>der Reihen ergeben 10 - 100 Tipps mit</translation>
    </message>
    <message>
        <source>%1 correct.</source>
        <translation>%1 Richtigen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::WizardButton</name>
    <message>
        <source>Load some</source>
        <translation>Gruppenfilter</translation>
    </message>
</context>
</TS>
