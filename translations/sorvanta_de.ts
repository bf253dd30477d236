<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>NumberedStrings</name>
    <message>
        <source>You cannot copy a file to itself.</source>
        <comment>7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <comment>8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <comment>9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file extension %s.</source>
        <comment>12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Draws</source>
        <comment>22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <comment>27</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <comment>32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter values up to 2,000,000,000.</source>
        <comment>34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <comment>35</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <comment>36</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <comment>37</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <comment>57</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter sets (*.f??) |*.f??|History files (*.hst) |*.hst|lottery files (*.kel) |*.kel|Line files (KelLines.*) |KelLines.*||</source>
        <comment>60</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace file:</source>
        <comment>64</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With file:</source>
        <comment>65</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only</source>
        <comment>74</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Draws</source>
        <comment>77</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <comment>88</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engaging this function will return the program from
&quot;Selected Draw&quot; mode to &quot;All Draws&quot;.

Do you want to continue anyway?</source>
        <comment>108</comment>
        <translation>Diese Funktion versetzt das Programm aus der Betriebsart
„Ausgewählte Ziehungen“ zurück zu „Alle Ziehungen“.

Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Rollover</source>
        <comment>117</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %s has been copied to the Vandor working directory.</source>
        <comment>131</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <comment>132</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <comment>134</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <comment>135</comment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Draw</source>
        <comment>185</comment>
        <translation>Letzte Ziehung</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <comment>186</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <comment>188</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history data</source>
        <comment>197</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <comment>199</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of a working file without the extension
must not be more than 8 characters long.

You should rename this file before transferring it into
the working directory.</source>
        <comment>221</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <comment>222</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <comment>224</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>225</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open mapi32.dll.</source>
        <comment>236</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <comment>240</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lines held in file

%s

will be appended to any lines already held in file %s.</source>
        <comment>241</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 b1

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1 is the bonus number.</source>
        <comment>242</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <comment>243</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line sets in file %s
have been copied to file %s.</source>
        <comment>244</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 b1 b2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1, b2 are the bonus numbers.</source>
        <comment>245</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <comment>246</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 b1

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1 is the bonus number.</source>
        <comment>247</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <comment>249</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d is the daily draw number,
</source>
        <comment>253</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vandor cannot find any lottery files. Try running
the program when an internet connection is present
to download new lottery files. If the problem
persists please contact Vandor Software Ltd.</source>
        <comment>258</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>263</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>264</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <comment>269</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <comment>272</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data held in the file %s is corrupt or is not supported in this version.
The file will be deleted and a fresh copy can be obtained by selecting
&apos;Download Lottery Data&apos; &apos;New Lotteries&apos; in the File menu.</source>
        <comment>273</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <comment>276</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Working File</source>
        <comment>277</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <comment>278</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning filters for this lottery will be calculated using
the last %d draws. This calculation could take a
long time to perform.

Do you want to reset the basis for this calculation
to the last 50 draws?</source>
        <comment>286</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 b1 b2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and b1, b2 are the bonus numbers.</source>
        <comment>305</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error initialising Vandor</source>
        <comment>307</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	Sorry - no messages at present. Please try later.</source>
        <comment>308</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File error: %s</source>
        <comment>310</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <comment>311</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <comment>328</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <comment>355</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <comment>356</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <comment>357</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Analysing Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting line</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>sorvanta::gui::CKelGetPair</name>
    <message>
        <source>Add a Number Triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLoadsets</name>
    <message>
        <source>Loading Winning Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking draw</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNumbers</name>
    <message>
        <source>Select or deselect every bar of this colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select up to %1 bankers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select bonus balls to be used in building lottery entries.
If no bonus balls are selected, Vandor will draw from
the full range of bonus ball values to build lottery entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinsets</name>
    <message>
        <source>&lt;pre&gt;  Numbers  Jackpots   Draw history
  in set   covered&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 number sets with between %2 and %3 numbers selected from each set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
