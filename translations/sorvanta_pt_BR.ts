<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Lottery analysis and line building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vandor Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading your lotteries…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelLoadsets</name>
    <message>
        <source>Loading Winning Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking draw</source>
        <translation type="unfinished"></translation>
    </message>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <extracomment>The gap between the first and the second number of a line (spacing filters).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankers</source>
        <extracomment>Numbers every entry must hold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Horizontal</source>
        <extracomment>A grid filter: the numbers by the row of a coupon of %1 columns they stand in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Vertical</source>
        <extracomment>A grid filter: the numbers by the column of a coupon of %1 rows they stand in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Diagonal A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Diagonal B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decades</source>
        <extracomment>A grid filter: the numbers by their ten (1-9, 10-19, ...).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dozens</source>
        <extracomment>A grid filter: the numbers by their dozen (1-12, 13-24, ...).</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s Lines:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryTransferCommands</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Numbers File</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n draws were written to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LineCommands</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Lines...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the line sets....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading line set &quot;%1&quot;....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Lines...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 lines....</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinePrinting</name>
    <message>
        <source>Print the lines of this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinesCsvExport</name>
    <message>
        <source>Exporting Lines...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 lines....</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LotteryCommands</name>
    <message>
        <source>No lottery of the data folder matches %1.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <comment>144</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a currency sign.</source>
        <comment>177</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Draw</source>
        <comment>185</comment>
        <translation type="unfinished"></translation>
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
    <name>OnlineCommands</name>
    <message>
        <source>Vandor Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program (xdg-email) could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update server is set now: the program works offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server is now %1. New lotteries are fetched at the next start, new draws whenever a lottery is opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictCommands</name>
    <message>
        <source>Winning Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the winning filter sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>One Click Prediction found no lines to play: the filter stages left %n lines.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select a winning filters set and click
&quot;Load Filters&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another set, click &quot;Load Filters&quot;
and &quot;Add&quot;, then click &quot;Close&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at
least&quot; controls to specify how many of your selected numbers
to include in your entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click
&quot;Load Set&quot; and close this dialog box. Set the &quot;Include ..
at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the mouse to select bonus balls to include in your entries and click &quot;OK&quot;, or click &quot;Cancel&quot; to select all balls.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout</source>
        <extracomment>The name proposed for a print file when the document has no title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer test page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <extracomment>The print preview&apos;s caption: %1 is the document&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages</source>
        <extracomment>The print preview&apos;s caption: %1 is the document&apos;s title, %n the number of pages (more than one).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> (the first %1 are shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFileTypes</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsView</name>
    <message>
        <source>Group Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no draws on file for this lottery yet. The statistics need past draws:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis &gt; History, then Add Line: type in the draws one by one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis &gt; Import History Data: read past draws from a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDraws</name>
    <message>
        <source> Lottery Settings &gt; Results Source gives the lottery&apos;s sources.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta-cli</name>
    <message>
        <source>%1 (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Lottery analysis and line building for 5- and 6-ball lotteries: draw histories, statistics, filters, reduced line sets and printing on play slips.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Vandor Software. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Data folder:&lt;br&gt;%2&lt;/small&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelAbort</name>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to &apos;%1&apos; on &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling after this page...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelAdvBuild</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List 1 AND List 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List 1 OR List 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List 1 XOR List 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply filters to the lines in the current list only,
rather than all possible lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute a normal build and add the lines
in the current list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new list to previous list but exclude any
lines common to both lists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBacktest</name>
    <message>
        <source>Back-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each of the last draws is predicted from the draws before it, next to as many random lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last draws:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Click target (correct):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBuild</name>
    <message>
        <source>Building Lines...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Checking %1 lottery lines....</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelBuildOpt</name>
    <message>
        <source>Build Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Pass Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Threads:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number sets from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some pass filters currently selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass filters currently selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and at least</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCoupon</name>
    <message>
        <source>Print Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponGrid</name>
    <message>
        <source>Fill from Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure the centres of two boxes of the first board, in units of 0.1 mm
from the slip&apos;s top left corner: number 1&apos;s box and the box in the
opposite corner of the grid (its last box, even where it holds no
number). Every other box is worked out from them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards per coupon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset to the next board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across the rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 1 at the:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre of the first box:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre of the last box:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponLayout</name>
    <message>
        <source>Coupon Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelCouponSetup</name>
    <message>
        <source>Coupon Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm. Measure your own coupon and enter
where each number&apos;s box lies; lotteries without a layout print as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupon size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left margins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards per coupon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or char</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill from &amp;grid…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDisplayLotteries</name>
    <message>
        <source>Lotteries Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New lotterie(s) have been added to Vandor. Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Open Lottery&quot; in the File menu to view them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDlg</name>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDownload</name>
    <message>
        <source>Downloading Lottery Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelDupdate</name>
    <message>
        <source>Duplicate Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An entry for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelEntry</name>
    <message>
        <source>Lottery Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelFiletype</name>
    <message>
        <source>File to Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy which kind of file?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelFilt</name>
    <message>
        <source>&amp;Build Lines</source>
        <extracomment>The buttons of the Filters window; each also answers its plain key (B, V, D, R, P, O, C, A, E) whatever letter the translation underlines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One &amp;Click Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation type="unfinished"></translation>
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
    <name>sorvanta::gui::CKelGetfile</name>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGpEx</name>
    <message>
        <source>Group Filter Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd - Even 3-3: entries with three odd and three even numbers.

Low - High 2-4: two numbers from the lower half of the range and four from the upper half.

Sum of Line 121-160: the six numbers add up to between 121 and 160.

Consecutive 1 pair: exactly two of the numbers follow each other, as 17 18.

With Last Draw 1: one number of the entry was drawn in the latest draw.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGroupFilters</name>
    <message>
        <source>Group Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group filters can be loaded from the Winning Filters tool,
which lists the sets of group filters that would have won
the most jackpots in recent draws.

Or they can be made from hot and cold filters: every group
that is cold, neutral, overdue or long overdue now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelGroups</name>
    <message>
        <source>Long overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space filter - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHist</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History - %1</source>
        <extracomment>The window title; %1 is the lottery&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistDownload</name>
    <message>
        <source>Updating History Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading history data for lottery: -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistDownloadDone</name>
    <message>
        <source>new draws have been added to your history file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your paid coupons against the official results of the lottery organiser: only they decide which coupons win.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHistFilt</name>
    <message>
        <source>History Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numbers in the %1 currently selected draws.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelHotCold</name>
    <message>
        <source>Hot and Cold Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cold Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neutral Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overdue Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Long Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define overdue filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If N draws have passed since a filter
was last drawn, then it is &apos;Overdue&apos;
if N is greater than expected by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelImprove</name>
    <message>
        <source>Improve the List - %1 Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches for a shorter list in which every line of the full list
still has at least %1 numbers in common with one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Only lines of the full list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shorter list takes its lines from the full list only; otherwise any combination of the lottery may be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines in the reduced list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest list so far:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLan</name>
    <message>
        <source>Line Analyser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a line, or draw a random one, and load the filters it falls into.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLineEdit</name>
    <message>
        <source>Line Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelLineFormat</name>
    <message>
        <source>Select Line Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelList</name>
    <message>
        <source>Selected Lottery Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the selected lines (all of them when none is selected) to a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelMinWin</name>
    <message>
        <source>Lines found so far:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNewLines</name>
    <message>
        <source>Load Lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNotConnected</name>
    <message>
        <source>Internet connection not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelNumEx</name>
    <message>
        <source>Number Filter Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankers: numbers every entry must hold, for example 7 and 23.

Number Sets: a set such as 1 4 9 16 25 36 49 with &apos;include at least 1 and at most 2&apos; keeps the entries that hold one or two of them.

Number Pairs: the pairs drawn together most often; keep the entries holding at least one of them.

History Filter: reject the entries that share five numbers with a past draw.</source>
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
        <extracomment>A number set: %1 is its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %1 of the %2 lines became number sets.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOneClickOptions</name>
    <message>
        <source>One Click Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOneClickResults</name>
    <message>
        <source>One Click Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none in status)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 entries for at least %2 correct are now the current lines (from %3 built).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Back-test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelOpenLottery</name>
    <message>
        <source>Select Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most recent
draw on file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPassFilters</name>
    <message>
        <source>Select number of filters categories  to pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the number of correct filter categories you expect for  the next draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Filter Cats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpots Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPerm</name>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Having</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPermResults</name>
    <message>
        <source>If the full list contains the winning line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Improve...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a shorter list with the same guarantee</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPermbox</name>
    <message>
        <source>Building Reduced List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best list so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All passes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintCoupSetup</name>
    <message>
        <source>Setup Coupon Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrintRange</name>
    <message>
        <source>Printing Coupons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.
To print a range of coupons enter the start and end
coupon numbers, e.g. 12, 24.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelPrnMargins</name>
    <message>
        <source>Finding The Printer Margins</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelReducedGuar</name>
    <message>
        <source>No. of entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced Guarantee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results if the full list contains the winning line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability that these entries will
contain at least %1 correct numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select required guarantee level.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelResultsImport</name>
    <message>
        <source>Import Results File - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the file is read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROLE:COLUMNS items, columns counted from 1: date, day, month, year, draw, main, bonus, winners=CATEGORY, prize=CATEGORY, e.g. date:1,main:2-7,bonus:8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first date (YYYY-MM-DD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last date (YYYY-MM-DD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for each date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the history&apos;s draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the history&apos;s draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only when another file holds them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First &amp;row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates held &amp;already:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the import will do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the dates that &amp;fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows that will be refused:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date range needs dates like 2015-10-10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the results file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, separated by %2%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, column names in the first row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 more rows refused)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelResultsSource</name>
    <message>
        <source>Results Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 publishes the draws of %2 in these files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None known: no results file is known for %1. Add the address of a results file that its lottery publishes (CSV or text, or a zip archive holding one).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results files of %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>detected (e.g. date:1,main:2-7,bonus:8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, the first row names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, the first row is a draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the one .csv or .txt file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty: all its draws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws &amp;from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date f&amp;ormat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File in a &amp;zip archive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chec&amp;k for new draws whenever this lottery is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the address of the results file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates need the form YYYY-MM-DD, e.g. 2015-10-10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSalin</name>
    <message>
        <source>Save Line Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSaveFilt</name>
    <message>
        <source>Filter file:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSelFilt</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSelln</name>
    <message>
        <source>Select Line Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSettings</name>
    <message>
        <source>Lottery Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate set of bonus balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results &amp;Source…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once the new lottery is saved, Lottery Settings gives its results source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>How the lottery&apos;s draw is made: balls drawn, from how many (a noun).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of
numbers.

One way of doing this is to select numbers by placing the
mouse cursor over the bar corresponding to the required
number and clicking the left mouse button.

Or you can use of the &quot;Winning Number Set&quot; feature to
generate a set of numbers for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the
Zorvex.

Go back to add more filters if you want to.

The next step is to run the Zorvex to generate a list of
possible lottery entries based on these filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may find that the Zorvex has found no lines which
match your filters, or it may have found a much larger number
than you could possibly want.

The next 2 screens describe ways of dealing with these
outcomes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lines found:

     - change the build options to accept lines which fail
        one or more  filters.

     - go back and change your number sets.

     - go back and choose new group filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many lines found:

     - select &quot;Reduce&quot; to reduce the list size - the Help file
        explains the features available and how to use them.

     - check &quot;Build reduced list&quot; in the build options and
        rebuild the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you
can test them to see how they would have performed if you
had entered them in earlier draws.

Good luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorvex
options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelStat</name>
    <message>
        <source>Import &amp;Results File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fetch the Draws from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelSupport</name>
    <message>
        <source>Vandor Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe your question or problem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vandor uses filters to isolate selected entries.

Filters can be combined to generate a wide range
of selection criteria.

There are two kinds of filter:

    Group filters.
    Number filters.

Some group filters can be defined by the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group filters group numbers in various ways -
e.g. odd and even.

You specify how the numbers in your entries
should be distributed between these groups.

So, picking 2-4 in the Odd-Even filter selects entries which
contain 2 odd and 4 even numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number filters accept or reject numbers according
to their value, for example by testing whether they
belong to a set of numbers which you have defined.

Vandor identifies the most commonly occurring pairs and
groups of 3 numbers in past lottery results and allows you
to use them to create filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a set of filters has been chosen, select &quot;Build Lines&quot;
to bring the powerful Zorvex Engine into action.

This tests every possible lottery entry against your filters.

Entries which pass the filters are saved for you to view or to
process further.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you have a list of possible lottery entries, you can
check them against past results, save them to file, or
print them directly onto your lottery coupons.

If the number of entries is too large, Vandor can produce
a much shorter list which is guaranteed to win at least
a smaller prize if the full list holds the jackpot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vandor tools include:

Winning filters - a list of the filters which have won
most jackpots in the past.

Winning numbers - the number sets which have done best in
past draws.

The Line analyser - finds the filters which match any
specified line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting started:

The &quot;Quick Start Wizard&quot; helps you to build and use
a set of filters.

It takes you through easy to follow steps to generate
and test a list of lottery entries.

Good luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vandor - A Quick Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this screen again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUpdateDraws</name>
    <message>
        <source>Update Draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUpdateServer</name>
    <message>
        <source>Update Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of the web server that offers new lotteries, the latest draws and news (for example http://127.0.0.1:8000). Leave it empty to work offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: work offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server&apos;s address must begin with http:// or https:// and name a host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for updates now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelUser</name>
    <message>
        <source>User defined - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWebMessages</name>
    <message>
        <source>News, Hints and Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit The Vandor Web Site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWeekdays</name>
    <message>
        <source>Set Draws to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinCount</name>
    <message>
        <source>Winning Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinDraw</name>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The lottery draw shown (a noun).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw:</source>
        <extracomment>Which draw of the day: 1, 2, ... (a noun).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinFiltSetup</name>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinFilters</name>
    <message>
        <source>Filters
in set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw
history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 filter sets allowing between %2 and %3 filters to fail.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No filter set covers enough of the draws.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinline</name>
    <message>
        <source>Six</source>
        <extracomment>Rows of the prize table: how many main numbers are correct.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The lottery draw being edited (a noun).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw:</source>
        <extracomment>Which draw of the day: 1, 2, ... (a noun).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winners and winnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts may be typed with &quot;.&quot; or &quot;,&quot; groups.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CKelWinners</name>
    <message>
        <source>Winning Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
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
        <source>Display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning draws</source>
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
    <message numerus="yes">
        <source>%1 number sets with between %2 and %3 numbers selected from each set.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CMainFrame</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::ChartView</name>
    <message>
        <source>No number pairs found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No number triads found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No numbers found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::CommandTable</name>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the settings of the current lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a lottery of your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use another filter file of this lottery size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a Working File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a working file into the data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to &amp;CSV File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the current lines to a CSV file, one column per number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the group statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Group Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the group statistics to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Statistics to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the draws statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Draws Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the draws statistics to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws Statistics to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the number statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Number Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the number statistics to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Statistics to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the number pair statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pair Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the number pair statistics to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair Statistics to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the number triad statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Triad Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the number triad statistics to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triad Statistics to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your work and quit Sorvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a filter set step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose filters by how hot or cold their groups are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot and Cold Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the number sets that covered recent draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Number Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear every filter of the current filter set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Current Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy filter set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the current filter set to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Filter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste filter set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a filter set from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Filter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Filter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a saved set of lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Line Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current filter set under a title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current lines under a title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Filter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a saved set of lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Line Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View and edit the current lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show and type dates day first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show and type dates month first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Click Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predict and reduce in one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse one line group by group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the winning numbers; choose number filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter sets that would have caught past jackpots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the Filters window to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the Group Statistics window to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the Draws Statistics window to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the Winning Numbers window to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the Winning Pairs window to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the Winning Triads window to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read past draws from a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;Results File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read past draws from a results file (CSV) as lotteries publish them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Results File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the lottery&apos;s published results and add the new draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Results &amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the past draws to a CSV results file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Results File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index of the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A guided tour of Sorvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data and File Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the data folder and its files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data and File Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filte&amp;r Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the filter categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filters Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the Filters window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the line analyser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line &amp;Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the line editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the statistics windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vandor Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Vandor support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vandor Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vandor Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Vandor web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vandor Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;News, Hints and Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the latest news, hints and tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News, Hints and Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the update server that offers lotteries, draws and news</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Vandor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program information, version and copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the window in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Group Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Draws &amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print N&amp;umber Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Number P&amp;air Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Number &amp;Triad Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;te Format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vandor on the Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::DrawsCheckOnOpen</name>
    <message>
        <source>Checking %1 for new draws…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check %1 for new draws each time this lottery opens?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check %1 for new draws of %2 each time the lottery opens? Lottery Settings &gt; Results Source changes the answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check for new draws was stopped; the history is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check for new draws failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no new draws.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a new draw; Update Draws brings it in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 new draws; Update Draws brings them in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::DrawsToolBar</name>
    <message>
        <source>Draws Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the first date in a calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the last date in a calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Draws</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::GroupBand</name>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual (%1 draws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Intervals (all draws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Column headers: &quot;Expected: every N draws&quot;, &quot;Actual: drawn / every&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw History Intervals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::GuiOnline</name>
    <message>
        <source>No update server is set, so there is no news or web site to show.

Set the server&apos;s address in Help &gt; Vandor on the Web &gt; Update Server....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::HelpWindow</name>
    <message>
        <source>Sorvanta Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new choice applies when the program starts next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::ReductionController</name>
    <message>
        <source>Stopped. </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 lines instead of %2; every line of the full list was checked again (seed %3).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not every line of the full list has %1 correct numbers in the reduced list: nothing to improve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shorter list was found in the time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list with this guarantee can be shorter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>No list with this guarantee can be shorter than %1 lines.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::StatisticsRows</name>
    <message>
        <source>of lines give 10 - 100 entries having</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 correct.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sorvanta::gui::WizardButton</name>
    <message>
        <source>Load some</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
