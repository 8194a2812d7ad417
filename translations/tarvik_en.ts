<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>App</name>
    <message>
        <source>De 10 hoogste scores kunnen niet bewaard worden in het bestand<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <extracomment>A box over the game; %1 is the path of the top 10 file.</extracomment>
        <translation>The 10 best scores cannot be saved in the file<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The game simply goes on.</translation>
    </message>
    <message>
        <source>Je keuze kan niet bewaard worden in het bestand<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <extracomment>A box over the game when a choice on the map cannot be saved; %1 is the settings file.</extracomment>
        <translation>Your choice cannot be saved in the file<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The game simply goes on.</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>For parents and teachers</translation>
    </message>
</context>
<context>
    <name>ClassServer</name>
    <message>
        <source>De klasdatabase %1 laat TARVIK niet binnen. Vraag de beheerder om dat na te kijken. TARVIK bewaart de antwoorden op deze computer. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>The class database %1 does not let TARVIK in. Ask the administrator to check it. TARVIK keeps the answers on this computer. You can just carry on playing.</translation>
    </message>
    <message>
        <source>De klasdatabase %1 is niet bereikbaar. TARVIK bewaart de antwoorden op deze computer en stuurt ze later. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>The class database %1 cannot be reached. TARVIK keeps the answers on this computer and sends them later. You can just carry on playing.</translation>
    </message>
</context>
<context>
    <name>ClassStatus</name>
    <message>
        <source>Er is iets voor een volwassene: kijk bij Voor ouders en leerkrachten.</source>
        <extracomment>A quiet note for a screen reader on the game&apos;s map icon. &quot;Voor ouders en leerkrachten&quot; is the name of the view for grown-ups (the same words as its button).</extracomment>
        <translation>There is something for a grown-up: look in &quot;For parents and teachers&quot;.</translation>
    </message>
    <message>
        <source>Er wachten antwoorden om naar de klas te gaan.</source>
        <translation>Some answers are waiting to go to the class.</translation>
    </message>
    <message>
        <source>Er wacht 1 antwoord op deze computer om naar de klasdatabase %1 te gaan.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>1 answer on this computer is waiting to go to the class database %1.</translation>
    </message>
    <message>
        <source>Er wachten %1 antwoorden op deze computer om naar de klasdatabase %2 te gaan.</source>
        <extracomment>%1 is how many answers (2 or more), %2 the class database&apos;s address, host:port/database.</extracomment>
        <translation>%1 answers on this computer are waiting to go to the class database %2.</translation>
    </message>
    <message>
        <source>1 antwoord is door de klasdatabase geweigerd; het staat apart op deze computer.</source>
        <translation>1 answer was refused by the class database; it is kept apart on this computer.</translation>
    </message>
    <message>
        <source>%1 antwoorden zijn door de klasdatabase geweigerd; ze staan apart op deze computer.</source>
        <extracomment>%1 is how many answers, 2 or more.</extracomment>
        <translation>%1 answers were refused by the class database; they are kept apart on this computer.</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>Goed (%)</source>
        <extracomment>The chart&apos;s legend: the share of right answers, in percent.</extracomment>
        <translation>Right (%)</translation>
    </message>
    <message>
        <source>Tijd per som (s, mediaan)</source>
        <extracomment>The chart&apos;s legend: the median time of an answer, in seconds.</extracomment>
        <translation>Time per sum (s, median)</translation>
    </message>
    <message>
        <source>goed (%)</source>
        <extracomment>The title of the chart&apos;s left axis: the share of right answers, in percent.</extracomment>
        <translation>right (%)</translation>
    </message>
    <message>
        <source>tijd (s)</source>
        <extracomment>The title of the chart&apos;s right axis: the median time of an answer, in seconds.</extracomment>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The days on the chart&apos;s axis within one year (a QDate format: d day, MMM short month).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The months on the chart&apos;s axis over more than one year (a QDate format: MMM short month, yyyy year).</extracomment>
        <translation>MMM yyyy</translation>
    </message>
</context>
<context>
    <name>FramePlayer</name>
    <message>
        <source>Bestand niet gevonden.</source>
        <extracomment>The animated die&apos;s picture file is missing.</extracomment>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <extracomment>Title of the message that a file is missing.</extracomment>
        <translation>OOPS! AN ERROR!</translation>
    </message>
</context>
<context>
    <name>GrownUpsGate</name>
    <message>
        <source>Dit deel van TARVIK is voor ouders en leerkrachten.<byte value="xd"/>
<byte value="xd"/>
Typ dit getal in cijfers: %1</source>
        <extracomment>The question before the view for grown-ups. %1 is a number from 101 to 999 written in words, to be typed in digits.</extracomment>
        <translation>This part of TARVIK is for parents and teachers.<byte value="xd"/>
<byte value="xd"/>
Type this number in digits: %1</translation>
    </message>
</context>
<context>
    <name>GrownUpsView</name>
    <message>
        <source>%1: %2 van %3 fout, %4</source>
        <extracomment>A line of the hardest sums: %1 the sum (&quot;3 x 4&quot;), %2 how many answers were wrong, %3 how many answers there were, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1: %2 of %3 wrong, %4</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>For parents and teachers</translation>
    </message>
    <message>
        <source>Spe&amp;lers</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>P&amp;layers</translation>
    </message>
    <message>
        <source>Spelers</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Kies een speler om zijn of haar sommen te zien</source>
        <translation>Choose a player to see their sums</translation>
    </message>
    <message>
        <source>Speel&amp;dagen</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Days played</translation>
    </message>
    <message>
        <source>Speeldagen</source>
        <translation>Days played</translation>
    </message>
    <message>
        <source>De dagen waarop de speler speelde, met het aantal sommen, hoeveel goed en de tijd</source>
        <translation>The days on which the player played, with the number of sums, how many were right and the time</translation>
    </message>
    <message>
        <source>&amp;Plussommen (+)</source>
        <extracomment>&amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Plus sums (+)</translation>
    </message>
    <message>
        <source>&amp;Keersommen (x)</source>
        <extracomment>&amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Times sums (x)</translation>
    </message>
    <message>
        <source>Plussommen</source>
        <extracomment>The radio button&apos;s name for a screen reader: addition sums.</extracomment>
        <translation>Plus sums</translation>
    </message>
    <message>
        <source>Keersommen</source>
        <extracomment>The radio button&apos;s name for a screen reader: multiplication sums.</extracomment>
        <translation>Times sums</translation>
    </message>
    <message>
        <source>De grafiek kan niet getoond worden. De cijfers van elke dag staan in de lijst Speeldagen.</source>
        <extracomment>&quot;Speeldagen&quot; is the heading of the list of days.</extracomment>
        <translation>The chart cannot be shown. The figures for each day are in the list &quot;Days played&quot;.</translation>
    </message>
    <message>
        <source>Grafiek: goed en tijd per dag</source>
        <translation>Chart: right and time per day</translation>
    </message>
    <message>
        <source>Dezelfde cijfers staan in de lijst Speeldagen</source>
        <extracomment>&quot;Speeldagen&quot; is the heading of the list of days.</extracomment>
        <translation>The same figures are in the list &quot;Days played&quot;</translation>
    </message>
    <message>
        <source>&amp;Moeilijkste sommen van de laatste 30 dagen</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Hardest sums of the last 30 days</translation>
    </message>
    <message>
        <source>Moeilijkste sommen van de laatste 30 dagen</source>
        <translation>Hardest sums of the last 30 days</translation>
    </message>
    <message>
        <source>Eerst de vaakst foute, dan de traagste</source>
        <translation>Most often wrong first, then the slowest</translation>
    </message>
    <message>
        <source>Wat TARVIK bijhoudt, staat op deze computer en in de klasdatabase %1. Hier staan alle spelers van de klas.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>What TARVIK records is kept on this computer and in the class database %1. All the players of the class are shown here.</translation>
    </message>
    <message>
        <source>Wat TARVIK bijhoudt, staat op deze computer en gaat naar de klasdatabase %1. Hier staan alleen de spelers van deze computer: de hele klas ziet alleen de leerkracht.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>What TARVIK records is kept on this computer and goes to the class database %1. Only the players of this computer are shown here: only the teacher sees the whole class.</translation>
    </message>
    <message>
        <source>Alles wat TARVIK bijhoudt, blijft op deze computer. Er gaat niets naar internet.</source>
        <translation>Everything TARVIK records stays on this computer. Nothing goes to the internet.</translation>
    </message>
    <message>
        <source>&amp;Bewaar als CSV...</source>
        <extracomment>A button; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Save as CSV...</translation>
    </message>
    <message>
        <source>Bewaar als CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Bewaart alle antwoorden van de speler in een bestand</source>
        <translation>Saves all the player&apos;s answers in a file</translation>
    </message>
    <message>
        <source>&amp;Wis deze speler</source>
        <extracomment>A button; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>D&amp;elete this player</translation>
    </message>
    <message>
        <source>Wis deze speler</source>
        <translation>Delete this player</translation>
    </message>
    <message>
        <source>Wist alles wat TARVIK van de speler heeft bijgehouden</source>
        <translation>Deletes everything TARVIK has recorded for the player</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <extracomment>Closes the window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Voorlezen</source>
        <extracomment>A switch: the game reads its sums and messages aloud.</extracomment>
        <translation>&amp;Read aloud</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>TARVIK leest de sommen en de berichten voor, voor kinderen die nog niet lezen</source>
        <translation>TARVIK reads the sums and messages aloud, for children who cannot read yet</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>How a day is written in the list of days (a QDate format: d day, MMM short month, yyyy year).</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>%1: geen keersommen</source>
        <extracomment>A line of the list of days: %1 the date, on which the player made no sums of this kind.</extracomment>
        <translation>%1: no times sums</translation>
    </message>
    <message>
        <source>%1: geen plussommen</source>
        <extracomment>A line of the list of days: %1 the date, on which the player made no sums of this kind.</extracomment>
        <translation>%1: no plus sums</translation>
    </message>
    <message>
        <source>%1: %2 som, %3 % goed, %4</source>
        <extracomment>A line of the list of days: %1 the date, %2 the number of sums (1), %3 the percentage right, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1: %2 sum, %3% right, %4</translation>
    </message>
    <message>
        <source>%1: %2 sommen, %3 % goed, %4</source>
        <extracomment>A line of the list of days: %1 the date, %2 the number of sums (2 or more), %3 the percentage right, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1: %2 sums, %3% right, %4</translation>
    </message>
    <message>
        <source>Er zijn nog geen sommen bijgehouden.</source>
        <translation>No sums have been recorded yet.</translation>
    </message>
    <message>
        <source>%1 heeft nog geen keersommen gemaakt.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 has not done any times sums yet.</translation>
    </message>
    <message>
        <source>%1 heeft nog geen plussommen gemaakt.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 has not done any plus sums yet.</translation>
    </message>
    <message>
        <source>Goed en tijd per dag, keersommen van %1</source>
        <extracomment>The chart&apos;s heading; %1 is the player&apos;s name.</extracomment>
        <translation>Right and time per day, times sums by %1</translation>
    </message>
    <message>
        <source>Goed en tijd per dag, plussommen van %1</source>
        <extracomment>The chart&apos;s heading; %1 is the player&apos;s name.</extracomment>
        <translation>Right and time per day, plus sums by %1</translation>
    </message>
    <message>
        <source>Geen sommen in de laatste 30 dagen.</source>
        <translation>No sums in the last 30 days.</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <extracomment>The save dialog&apos;s filter; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>In %1 houdt TARVIK alles bij. Dat bestand blijft zoals het is.<byte value="xd"/>
Kies een andere naam voor de CSV.</source>
        <extracomment>%1 is the path of the record of answers itself, which was chosen to save the CSV in.</extracomment>
        <translation>TARVIK keeps all its records in %1. That file stays as it is.<byte value="xd"/>
Choose another name for the CSV.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan nu in %2.</source>
        <extracomment>%1 is the player&apos;s name, %2 the path of the CSV file.</extracomment>
        <translation>%1&apos;s answers are now in %2.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 konden niet worden bewaard in %2.<byte value="xd"/>
Kies een andere map of een andere naam.</source>
        <extracomment>%1 is the player&apos;s name, %2 the path of the CSV file.</extracomment>
        <translation>%1&apos;s answers could not be saved in %2.<byte value="xd"/>
Choose another folder or another name.</translation>
    </message>
    <message>
        <source>Alles wat TARVIK van %1 heeft bijgehouden, wordt gewist: elke som van elke dag.<byte value="xd"/>
De andere spelers en de top 10 blijven zoals ze zijn.<byte value="xd"/>
<byte value="xd"/>
Wil je %1 echt wissen?</source>
        <extracomment>%1 is the player&apos;s name (twice).</extracomment>
        <translation>Everything TARVIK has recorded for %1 will be deleted: every sum of every day.<byte value="xd"/>
The other players and the top 10 stay as they are.<byte value="xd"/>
<byte value="xd"/>
Do you really want to delete %1?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Ook uit 1 beschadigde kopie van het bestand op deze computer.</source>
        <extracomment>Added on a line of its own after the message that a player was erased.</extracomment>
        <translation><byte value="xd"/>
Also from 1 damaged copy of the file on this computer.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Ook uit %1 beschadigde kopieën van het bestand op deze computer.</source>
        <extracomment>Added on a line of its own after the message that a player was erased; %1 is how many copies, 2 or more.</extracomment>
        <translation><byte value="xd"/>
Also from %1 damaged copies of the file on this computer.</translation>
    </message>
    <message>
        <source>Er is niets gewist. In de klasdatabase %1 mag alleen de leerkracht wissen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Nothing has been deleted. In the class database %1 only the teacher may delete.</translation>
    </message>
    <message>
        <source>Er is niets gewist. De klasdatabase %1 kon %2 niet wissen; probeer het later nog eens.</source>
        <extracomment>%1 is the class database&apos;s address, %2 the player&apos;s name.</extracomment>
        <translation>Nothing has been deleted. The class database %1 could not delete %2; please try again later.</translation>
    </message>
    <message>
        <source>%1 is gewist: in de klasdatabase %2 en op deze computer.</source>
        <extracomment>%1 is the player&apos;s name, %2 the class database&apos;s address.</extracomment>
        <translation>%1 has been deleted: in the class database %2 and on this computer.</translation>
    </message>
    <message>
        <source>%1 is gewist in de klasdatabase %2, maar niet op deze computer: het bestand %3 kon niet worden veranderd. Probeer het nog eens.</source>
        <extracomment>%1 is the player&apos;s name, %2 the class database&apos;s address, %3 the path of the record of answers.</extracomment>
        <translation>%1 has been deleted in the class database %2, but not on this computer: the file %3 could not be changed. Please try again.</translation>
    </message>
    <message>
        <source>%1 is gewist op deze computer.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 has been deleted on this computer.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
In de klasdatabase %1 kan alleen de leerkracht %2 wissen.</source>
        <extracomment>Added on a line of its own; %1 is the class database&apos;s address, %2 the player&apos;s name.</extracomment>
        <translation><byte value="xd"/>
In the class database %1 only the teacher can delete %2.</translation>
    </message>
    <message>
        <source>Het wissen van %1 is niet gelukt. Er is niets gewist.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Deleting %1 did not work. Nothing has been deleted.</translation>
    </message>
</context>
<context>
    <name>Korand</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KORAND.</source>
        <translation>A remark, a question, ... for KORAND.</translation>
    </message>
</context>
<context>
    <name>MusicChoice</name>
    <message>
        <source> Kies de muziek :</source>
        <extracomment>Title of the frame with the choice of background music.</extracomment>
        <translation> Pick the music:</translation>
    </message>
    <message>
        <source>even dansen ?</source>
        <extracomment>The names of the tunes to choose from, on small buttons: keep them short.</extracomment>
        <translation>time to dance?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irish tune 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>little symphony</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irish tune 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano music</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>rain dance</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irish tune 3</translation>
    </message>
    <message>
        <source>O.K.</source>
        <extracomment>The button that plays the chosen tune and closes the choice.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Overeenkomst</name>
    <message>
        <source>Deze regelt het downloaden van gegevens vanuit deze websites en het gebruik van de erop vermelde E-mailadressen.</source>
        <translation>It governs the downloading of data from these websites and the use of the e-mail addresses given on them.</translation>
    </message>
    <message>
        <source>Wie software of andere bestanden van de websites van KORAND ophaalt of een van de vermelde adressen gebruikt, valt eronder.</source>
        <translation>Anyone who downloads software or other files from the websites of KORAND, or uses one of the addresses given, is bound by it.</translation>
    </message>
    <message>
        <source>Lees ze daarom goed door voordat u iets downloadt, installeert of een bericht verstuurt.</source>
        <translation>Please read it carefully, therefore, before you download or install anything or send a message.</translation>
    </message>
    <message>
        <source>KORAND is de naam waaronder een kleine, onafhankelijke groep ontwikkelaars educatieve programma&apos;s maakt voor kinderen, ouders en scholen.</source>
        <translation>KORAND is the name under which a small, independent group of developers makes educational programs for children, parents and schools.</translation>
    </message>
    <message>
        <source>Waar in deze tekst KORAND staat, wordt die groep bedoeld, samen met iedereen die in haar opdracht aan de programma&apos;s en de websites meewerkt.</source>
        <translation>Wherever this text says KORAND, it means that group, together with everyone who works on the programs and the websites on its behalf.</translation>
    </message>
    <message>
        <source>Er staat geen winstgevend bedrijf achter: de programma&apos;s ontstaan uit de wens om kinderen met plezier te laten leren.</source>
        <translation>There is no profit-making company behind it: the programs come from the wish to let children enjoy learning.</translation>
    </message>
    <message>
        <source>Onder &quot;software&quot; verstaan we in deze overeenkomst elk programma dat u via de websites verkrijgt, met alles wat erbij hoort.</source>
        <translation>In this agreement, &quot;software&quot; means every program that you obtain through the websites, with everything that belongs to it.</translation>
    </message>
    <message>
        <source>Dat omvat de programmabestanden zelf en de afbeeldingen, geluiden, muziekstukken, helpteksten en gegevensbestanden die het programma gebruikt.</source>
        <translation>This includes the program files themselves and the pictures, sounds, pieces of music, help texts and data files that the program uses.</translation>
    </message>
    <message>
        <source>Ook de handleidingen, de installatiebestanden en latere verbeteringen of nieuwe versies die KORAND ter beschikking stelt, vallen eronder.</source>
        <translation>The manuals, the installation files and any later improvements or new versions that KORAND makes available are also included.</translation>
    </message>
    <message>
        <source>Een kopie op een diskette, een cd-rom, een USB-stick of een andere drager geldt als dezelfde software.</source>
        <translation>A copy on a floppy disk, a CD-ROM, a USB stick or any other medium counts as the same software.</translation>
    </message>
    <message>
        <source>U mag de software gebruiken op zoveel computers als u wilt, thuis, op school of in een vereniging, zonder daarvoor iets te betalen.</source>
        <translation>You may use the software on as many computers as you wish, at home, at school or in a club, without paying anything for it.</translation>
    </message>
    <message>
        <source>De software geldt als &quot;in gebruik&quot; zodra ze in het werkgeheugen van een computer is geladen of op een vaste schijf is geïnstalleerd.</source>
        <translation>The software counts as &quot;in use&quot; as soon as it has been loaded into the memory of a computer or installed on a hard disk.</translation>
    </message>
    <message>
        <source>Een programma dat alleen als bestand op een server staat om anderen het te laten downloaden, geldt niet als in gebruik.</source>
        <translation>A program that is only stored as a file on a server so that others can download it does not count as in use.</translation>
    </message>
    <message>
        <source>Het recht op gebruik geldt voor onbepaalde tijd, zolang u de voorwaarden van deze overeenkomst naleeft.</source>
        <translation>The right of use applies for an unlimited period, as long as you comply with the terms of this agreement.</translation>
    </message>
    <message>
        <source>Wie de voorwaarden niet naleeft, verliest dit recht en moet alle kopieën van de software van zijn computers verwijderen.</source>
        <translation>Anyone who does not comply with the terms loses this right and must remove all copies of the software from their computers.</translation>
    </message>
    <message>
        <source>De software en alle onderdelen ervan zijn het intellectuele eigendom van KORAND en worden beschermd door het auteursrecht.</source>
        <translation>The software and all its parts are the intellectual property of KORAND and are protected by copyright.</translation>
    </message>
    <message>
        <source>Door het downloaden of gebruiken verkrijgt u geen eigendomsrecht, alleen het recht op gebruik dat hierboven is beschreven.</source>
        <translation>Downloading or using the software gives you no right of ownership, only the right of use described above.</translation>
    </message>
    <message>
        <source>KORAND geeft de software uit als freeware: u mag ze vrij kopiëren en gratis doorgeven aan vrienden, familie, leerlingen of collega&apos;s.</source>
        <translation>KORAND publishes the software as freeware: you may copy it freely and pass it on free of charge to friends, family, pupils or colleagues.</translation>
    </message>
    <message>
        <source>Geef de software daarbij altijd volledig en ongewijzigd door, met deze overeenkomst erbij, zodat ook de ontvanger weet waar hij aan toe is.</source>
        <translation>When you do so, always pass the software on complete and unchanged, together with this agreement, so that the recipient also knows where they stand.</translation>
    </message>
    <message>
        <source>U mag de software ook gratis aanbieden op een eigen website, op voorwaarde dat de naam van de maker vermeld blijft.</source>
        <translation>You may also offer the software free of charge on your own website, provided that the maker&apos;s name remains stated.</translation>
    </message>
    <message>
        <source>Het is niet toegestaan de software of een deel ervan te verkopen, te verhuren of te verpachten, ook niet als onderdeel van een ander product.</source>
        <translation>It is not permitted to sell, rent out or lease the software or any part of it, not even as part of another product.</translation>
    </message>
    <message>
        <source>Bibliotheken, mediatheken en uitleendiensten mogen de software niet uitlenen zonder de voorafgaande schriftelijke toestemming van KORAND.</source>
        <translation>Libraries, media centres and lending services may not lend the software without the prior written permission of KORAND.</translation>
    </message>
    <message>
        <source>De software wordt aangeboden zoals ze is, zonder enige garantie, uitdrukkelijk of stilzwijgend, over haar werking of geschiktheid voor een bepaald doel.</source>
        <translation>The software is offered as it is, without any warranty, express or implied, as to its working or its fitness for a particular purpose.</translation>
    </message>
    <message>
        <source>De maker is niet aansprakelijk voor schade, rechtstreeks of onrechtstreeks, door het gebruik of het niet kunnen gebruiken van de software.</source>
        <translation>The maker is not liable for any damage, direct or indirect, caused by the use of the software or by being unable to use it.</translation>
    </message>
    <message>
        <source>Dat geldt ook voor verlies van gegevens, voor storingen aan andere programma&apos;s en voor financiële schade van welke aard ook.</source>
        <translation>This also applies to loss of data, to faults in other programs and to financial loss of any kind.</translation>
    </message>
    <message>
        <source>U mag de software aanpassen of vertalen, maar dat gebeurt volledig op eigen risico en niet onder de naam van de maker.</source>
        <translation>You may adapt or translate the software, but you do so entirely at your own risk and not under the maker&apos;s name.</translation>
    </message>
    <message>
        <source>De software is gemaakt voor gewone pc&apos;s met een muis, een toetsenbord en bij voorkeur een geluidskaart met luidsprekers.</source>
        <translation>The software is made for ordinary PCs with a mouse, a keyboard and preferably a sound card with speakers.</translation>
    </message>
    <message>
        <source>Op oudere of zeer trage computers kan een programma trager werken, en zonder geluidskaart blijven de geluiden en de muziek achterwege.</source>
        <translation>On older or very slow computers a program may run more slowly, and without a sound card there are no sounds or music.</translation>
    </message>
    <message>
        <source>Hebt u een vraag, een probleem of een idee voor een verbetering, stuur dan een e-mail naar KORAND via het adres bovenaan dit scherm.</source>
        <translation>If you have a question, a problem or an idea for an improvement, please send an e-mail to KORAND at the address at the top of this screen.</translation>
    </message>
    <message>
        <source>Wij lezen elk bericht, maar we kunnen niet beloven dat elke vraag binnen een bepaalde termijn een antwoord krijgt.</source>
        <translation>We read every message, but we cannot promise that every question will be answered within a given time.</translation>
    </message>
    <message>
        <source>Het internet is een open netwerk: gegevens die u verstuurt of ontvangt, kunnen onderweg worden onderschept, vertraagd of beschadigd.</source>
        <translation>The internet is an open network: data that you send or receive may be intercepted, delayed or damaged on the way.</translation>
    </message>
    <message>
        <source>Controleer daarom elk bestand dat u downloadt met een virusscanner, ook als het van onze websites afkomstig lijkt te zijn.</source>
        <translation>Therefore check every file that you download with a virus scanner, even if it appears to come from our websites.</translation>
    </message>
    <message>
        <source>De E-mailadressen op de websites zijn uitsluitend bedoeld voor vragen en opmerkingen over de software en de werking ervan.</source>
        <translation>The e-mail addresses on the websites are intended solely for questions and comments about the software and how it works.</translation>
    </message>
    <message>
        <source>Ze mogen niet dienen voor reclame, kettingbrieven of het massaal versturen van berichten.</source>
        <translation>They may not be used for advertising, chain letters or the mass sending of messages.</translation>
    </message>
    <message>
        <source>KORAND behoudt zich het recht voor berichten die niet aan deze regels voldoen, zonder antwoord te verwijderen.</source>
        <translation>KORAND reserves the right to delete messages that do not comply with these rules without replying.</translation>
    </message>
    <message>
        <source>Door de software te downloaden, te installeren of te gebruiken, verklaart u dat u deze overeenkomst hebt gelezen en dat u ze aanvaardt.</source>
        <translation>By downloading, installing or using the software, you declare that you have read this agreement and that you accept it.</translation>
    </message>
    <message>
        <source>Gaat u niet akkoord met een of meer bepalingen, gebruik de software dan niet en verwijder alle kopieën die u ervan hebt.</source>
        <translation>If you do not agree with one or more of its provisions, do not use the software and delete all copies of it that you have.</translation>
    </message>
    <message>
        <source>KORAND kan deze overeenkomst aanpassen; de nieuwe tekst geldt voor elke versie van de software die daarna wordt verspreid.</source>
        <translation>KORAND may change this agreement; the new text applies to every version of the software distributed after that.</translation>
    </message>
    <message>
        <source>Op deze overeenkomst is het Belgische recht van toepassing.</source>
        <translation>This agreement is governed by Belgian law.</translation>
    </message>
    <message>
        <source>Geschillen over deze overeenkomst worden eerst in onderling overleg besproken, voordat een rechter wordt ingeschakeld.</source>
        <translation>Disputes about this agreement are first discussed by mutual consultation before a court is called upon.</translation>
    </message>
    <message>
        <source>Is een bepaling van deze overeenkomst ongeldig, dan blijven de overige bepalingen volledig van kracht.</source>
        <translation>If any provision of this agreement is invalid, the other provisions remain fully in force.</translation>
    </message>
    <message>
        <source>Bovendien blijft deze overeenkomst exclusief en sluit alle voorstellen via eender welke communicatie uit.</source>
        <translation>Furthermore, this agreement remains exclusive and excludes all proposals made through any communication whatsoever.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>nieuw</source>
        <extracomment>State of a sum on the child&apos;s map: not answered yet. One short word on a small chip.</extracomment>
        <translation>new</translation>
    </message>
    <message>
        <source>oefenen</source>
        <extracomment>State of a sum on the child&apos;s map: answered wrongly of late. One short word on a small chip.</extracomment>
        <translation>practise</translation>
    </message>
    <message>
        <source>bijna</source>
        <extracomment>State of a sum on the child&apos;s map: nearly known. One short word on a small chip.</extracomment>
        <translation>nearly</translation>
    </message>
    <message>
        <source>goed</source>
        <extracomment>State of a sum on the child&apos;s map: known (right and quick three times). One short word on a small chip.</extracomment>
        <translation>good</translation>
    </message>
</context>
<context>
    <name>ProgressLocation</name>
    <message>
        <source>In het bestand %1 staat een wachtwoord voor de klasdatabase. TARVIK gebruikt het niet: een wachtwoord hoort in ~/.pgpass. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf.</extracomment>
        <translation>The file %1 holds a password for the class database. TARVIK does not use it: a password belongs in ~/.pgpass. The answers stay on this computer.</translation>
    </message>
    <message>
        <source>In het bestand %1 staat een klasdatabase zonder gecontroleerde versleuteling (sslmode). TARVIK stuurt er niets heen: gebruik sslmode=verify-full. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf.</extracomment>
        <translation>The file %1 names a class database without verified encryption (sslmode). TARVIK sends nothing to it: use sslmode=verify-full. The answers stay on this computer.</translation>
    </message>
    <message>
        <source>In het bestand %1 staat bij [progress] database= geen adres dat TARVIK kan gebruiken. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf; &quot;[progress] database=&quot; is the setting&apos;s name in that file and stays as it is.</extracomment>
        <translation>In the file %1, [progress] database= gives no address that TARVIK can use. The answers stay on this computer.</translation>
    </message>
</context>
<context>
    <name>ProgressMap</name>
    <message>
        <source>Je kent nog geen van de %1 maalsommen.</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>You don&apos;t know any of the %1 times sums yet.</translation>
    </message>
    <message>
        <source>Je kent nog geen van de %1 plussommen.</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>You don&apos;t know any of the %1 plus sums yet.</translation>
    </message>
    <message>
        <source>Je kent alle %1 maalsommen!</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>You know all %1 times sums!</translation>
    </message>
    <message>
        <source>Je kent alle %1 plussommen!</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>You know all %1 plus sums!</translation>
    </message>
    <message>
        <source>Je kent al %1 van de %2 maalsommen.</source>
        <extracomment>Under the map of sums; %1 is how many the child knows, %2 how many there are (36).</extracomment>
        <translation>You already know %1 of the %2 times sums.</translation>
    </message>
    <message>
        <source>Je kent al %1 van de %2 plussommen.</source>
        <extracomment>Under the map of sums; %1 is how many the child knows, %2 how many there are (36).</extracomment>
        <translation>You already know %1 of the %2 plus sums.</translation>
    </message>
    <message>
        <source>Wat kan ik al?</source>
        <extracomment>The child&apos;s map of what it knows; the window&apos;s title.</extracomment>
        <translation>What can I do already?</translation>
    </message>
    <message>
        <source>Plussommen</source>
        <extracomment>The heading above the grid of sums (addition) for a child; also the grid&apos;s name.</extracomment>
        <translation>Plus sums</translation>
    </message>
    <message>
        <source>Maalsommen</source>
        <extracomment>The heading above the grid of products (multiplication) for a child; also the grid&apos;s name.</extracomment>
        <translation>Times sums</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je nog niet gedaan hebt</source>
        <translation>Colour of the sums you haven&apos;t done yet</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je nog moet oefenen</source>
        <translation>Colour of the sums you still need to practise</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je bijna kent</source>
        <translation>Colour of the sums you nearly know</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je al goed kent</source>
        <translation>Colour of the sums you already know well</translation>
    </message>
    <message>
        <source>Oefen wat nog moeilijk is</source>
        <translation>Practise what is still hard</translation>
    </message>
    <message>
        <source>De sommen die je nog moet oefenen komen dan vaker</source>
        <translation>The sums you still need to practise come more often</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <extracomment>The button on to the view for parents and teachers; the same words as that view&apos;s title.</extracomment>
        <translation>For parents and teachers</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>Closes the window; a small button.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ga met de pijltjes langs de sommen</source>
        <extracomment>For a screen reader: the arrow keys move from sum to sum in the grid.</extracomment>
        <translation>Use the arrow keys to go through the sums</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>Het bestand %1 was kapot. TARVIK heeft het bewaard als %2 en begint een nieuw bestand. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the path of the record of answers, %2 the path it was moved to.</extracomment>
        <translation>The file %1 was broken. TARVIK has kept it as %2 and is starting a new file. You can just carry on playing.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Ja</source>
        <extracomment>The buttons of a yes-or-no question.</extracomment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message box or takes what was typed.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Map:</source>
        <extracomment>The save dialog&apos;s label before the folder being looked in.</extracomment>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <extracomment>The save dialog&apos;s label before the file name.</extracomment>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Soort:</source>
        <extracomment>The save dialog&apos;s label before the kind of file (e.g. &quot;CSV files (*.csv)&quot;).</extracomment>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <extracomment>The save dialog&apos;s button that saves.</extracomment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Het bestand %1 bestaat al.
Wil je het vervangen?</source>
        <extracomment>%1 is the full path of the file chosen in the save dialog.</extracomment>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>SayAgain</name>
    <message>
        <source>Geen stem gevonden</source>
        <extracomment>The speaker button&apos;s name and tooltip when no voice for reading aloud was found.</extracomment>
        <translation>No voice found</translation>
    </message>
    <message>
        <source>Zeg het nog eens</source>
        <extracomment>The speaker button&apos;s name and tooltip: says the last sentence again.</extracomment>
        <translation>Say it again</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>soort oefeningen ? </source>
        <extracomment>Title of the settings frame that chooses adding or multiplying.</extracomment>
        <translation>which sums? </translation>
    </message>
    <message>
        <source>+  optellen</source>
        <extracomment>The choice of sums; keep the sign in front.</extracomment>
        <translation>+  adding</translation>
    </message>
    <message>
        <source>x  vermenigvuldigen</source>
        <extracomment>The choice of products; keep the sign in front.</extracomment>
        <translation>x  multiplying</translation>
    </message>
    <message>
        <source>hoeveel oefeningen ? </source>
        <extracomment>Title of the settings frame that chooses how many exercises a game has (10 to 50).</extracomment>
        <translation>how many exercises? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <extracomment>Title of the settings frame that switches the sounds of right and wrong answers.</extracomment>
        <translation>sounds?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <extracomment>The check box that switches the sounds on (checked) or off.</extracomment>
        <translation>on / off</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the settings and applies them; a small button.</extracomment>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Hoeveel is %1?</source>
        <extracomment>Said aloud: the exercise as a question. %1 is the sum in words (&quot;drie plus vier&quot;).</extracomment>
        <translation>What is %1?</translation>
    </message>
    <message>
        <source>Goed zo! Je antwoord is juist. Probeer de volgende oefening eens.</source>
        <extracomment>Said aloud after a right answer.</extracomment>
        <translation>Well done! Your answer is right. Now try the next exercise.</translation>
    </message>
    <message>
        <source>Oei, dat is niet juist. %1 is %2. Probeer de volgende oefening eens.</source>
        <extracomment>Said aloud after a wrong answer. %1 is the sum in words with a capital (&quot;Drie plus vier&quot;), %2 the right answer in words (&quot;zeven&quot;).</extracomment>
        <translation>Oops, that is not right. %1 is %2. Now try the next exercise.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefening gemaakt, en je hebt %2 punt.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (one) in words, %2 the number of points (one) in words.</extracomment>
        <translation>End of the exercises! You have done %1 exercise, and you have %2 point.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefening gemaakt, en je hebt %2 punten.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (one) in words, %2 the number of points (not one) in words.</extracomment>
        <translation>End of the exercises! You have done %1 exercise, and you have %2 points.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefeningen gemaakt, en je hebt %2 punt.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (not one) in words, %2 the number of points (one) in words.</extracomment>
        <translation>End of the exercises! You have done %1 exercises, and you have %2 point.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefeningen gemaakt, en je hebt %2 punten.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (not one) in words, %2 the number of points (not one) in words.</extracomment>
        <translation>End of the exercises! You have done %1 exercises, and you have %2 points.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Said aloud for a cell of the child&apos;s map: %1 the sum in words (&quot;drie plus vier&quot;), %2 the state of that sum (&quot;goed&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hallo! Hoe heet je? Tik je naam in, en druk dan op Enter.</source>
        <extracomment>Said aloud at the start: the child types a name in the box below.</extracomment>
        <translation>Hello! What&apos;s your name? Type your name, then press Enter.</translation>
    </message>
    <message>
        <source>Wil je de tien hoogste scores zien? Ja of nee?</source>
        <extracomment>Said aloud at the end: the box below has the buttons Yes and No.</extracomment>
        <translation>Do you want to see the ten best scores? Yes or no?</translation>
    </message>
    <message>
        <source>Bedankt, %1! Tot een volgende keer!</source>
        <extracomment>Said aloud when the program closes; %1 is the player&apos;s name.</extracomment>
        <translation>Thank you, %1! See you next time!</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>Hond</source>
        <extracomment>Spoken name of the farewell&apos;s picture: a dog.</extracomment>
        <translation>Dog</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <extracomment>The farewell&apos;s greeting; the player&apos;s name follows on its right.</extracomment>
        <translation>Thanks,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>The farewell&apos;s words, wrapped in a narrow label: the runs of spaces push each sentence onto a line of its own.</extracomment>
        <translation>Did you enjoy it?                           Great!                                              Thank you for your work and ...          see you next time!</translation>
    </message>
    <message>
        <source>  %1.</source>
        <extracomment>Title of the farewell window; %1 is the program&apos;s name.</extracomment>
        <translation>  %1.</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>   KORAND - Uw partner in educatieve software</source>
        <extracomment>Title of the information screen; KORAND is the maker&apos;s name.</extracomment>
        <translation>   KORAND - Your partner in educational software</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <extracomment>Label before the maker&apos;s mail address.</extracomment>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Website : </source>
        <extracomment>Label before the maker&apos;s web address.</extracomment>
        <translation>Website: </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <extracomment>Heading above the agreement.</extracomment>
        <translation>LICENCE AGREEMENT</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <extracomment>The button back to the board; &amp; marks the access key. It wraps over two lines.</extracomment>
        <translation>I have read the agreement and I &amp;agree</translation>
    </message>
    <message>
        <source>Logo van KORAND</source>
        <translation>KORAND logo</translation>
    </message>
    <message>
        <source>Overeenkomst</source>
        <extracomment>Spoken name of the box with the agreement&apos;s text.</extracomment>
        <translation>Agreement</translation>
    </message>
    <message>
        <source>Schuifbalk van de overeenkomst</source>
        <translation>Scroll bar of the agreement</translation>
    </message>
    <message>
        <source>Handje</source>
        <extracomment>Spoken name of the small hand picture that the cursor takes over the links.</extracomment>
        <translation>Little hand</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Uitleg bij TARVIK</source>
        <extracomment>Spoken name of the scrolling help text.</extracomment>
        <translation>Help for TARVIK</translation>
    </message>
    <message>
        <source>Uitleg, achter de schermen</source>
        <extracomment>Spoken name of a hidden picture the help text is drawn in before it is shown.</extracomment>
        <translation>Help, behind the scenes</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the help window.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <extracomment>Title of the help window; %1 is the program&apos;s name.</extracomment>
        <translation>  HELP  for  %1.</translation>
    </message>
</context>
<context>
    <name>frmIntro</name>
    <message>
        <source>TARVIK, versie 1.0</source>
        <extracomment>Spoken name of the splash&apos;s frame: the program&apos;s name and its version.</extracomment>
        <translation>TARVIK, version 1.0</translation>
    </message>
    <message>
        <source>Logo van KORAND</source>
        <translation>KORAND logo</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source> Dit programma is &quot;FREEWARE&quot;.</source>
        <translation> This program is &quot;FREEWARE&quot;.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KORAND&quot; VOOR MEER UITLEG.</source>
        <extracomment>&quot;INFO KORAND&quot; names the first icon of the board&apos;s icon bar (its tooltip reads &quot;Over KORAND&quot;).</extracomment>
        <translation>ON THE NEXT SCREEN, CLICK THE BUTTON &quot;ABOUT KORAND&quot; IN THE MENU TO FIND OUT MORE.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>With thanks to: All Internet Community - ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum %1 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name question. %1 is the longest name allowed, in characters. &apos;HELP&apos; names the help icon of the board (its tooltip reads &quot;HELP : Uitleg&quot;). Keep the line breaks.</extracomment>
        <translation>Please type your name. (%1 letters at most)<byte value="xd"/>
<byte value="xd"/>
On this screen, use the &apos;HELP&apos; button<byte value="xd"/>
to find out a bit more about this program.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <extracomment>Title of the name question.</extracomment>
        <translation>YOUR NAME IS ...</translation>
    </message>
</context>
<context>
    <name>frmMuziek</name>
    <message>
        <source>MUZIEK</source>
        <extracomment>Title of the hidden window that plays the music.</extracomment>
        <translation>MUSIC</translation>
    </message>
    <message>
        <source>Nummer van de gekozen muziek</source>
        <translation>Number of the chosen music</translation>
    </message>
    <message>
        <source>Nummer van de muziek</source>
        <translation>Number of the music</translation>
    </message>
    <message>
        <source>Muziekprent</source>
        <translation>Music picture</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>DE TOP 10</source>
        <extracomment>Spoken name of the box around the list of the ten best scores.</extracomment>
        <translation>THE TOP 10</translation>
    </message>
    <message>
        <source>De 10 hoogste scores</source>
        <translation>The 10 best scores</translation>
    </message>
    <message>
        <source>Gebruikers, S = Score, N = Niveau</source>
        <extracomment>Spoken description of the list&apos;s columns: the players, S the score, N the level (the kind of exercise). Use the same letters as the column headings.</extracomment>
        <translation>Players, S = Score, L = Level</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <extracomment>Heading of the column of players&apos; names.</extracomment>
        <translation>Players:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Heading of the score column: one letter, the first of &quot;Score&quot;.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>Heading of the level column (the kind of exercise): one letter, the first of &quot;Niveau&quot;.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>S = Score</source>
        <extracomment>The legend of the score column&apos;s letter.</extracomment>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <extracomment>The legend of the level column&apos;s letter.</extracomment>
        <translation>L = Level</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the top 10.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <extracomment>Title of the top 10; %1 is the program&apos;s name.</extracomment>
        <translation>  %1  -  THE TOP 10.</translation>
    </message>
</context>
<context>
    <name>frmTarvik</name>
    <message>
        <source>Rol ze !</source>
        <extracomment>The button that rolls the dice; keep it short.</extracomment>
        <translation>Roll!</translation>
    </message>
    <message>
        <source>Vak %1 van rij %2</source>
        <extracomment>Spoken name of a cell of the table: %1 is its column (1-5), %2 its row (1-6).</extracomment>
        <translation>Square %1 of row %2</translation>
    </message>
    <message>
        <source>Antwoordvak</source>
        <translation>Answer square</translation>
    </message>
    <message>
        <source>Dobbelsteen van kolom %1</source>
        <extracomment>%1 is the column&apos;s number (1-5).</extracomment>
        <translation>Die of column %1</translation>
    </message>
    <message>
        <source>Dobbelsteen van rij %1</source>
        <translation>Die of row %1</translation>
    </message>
    <message>
        <source>Lijn onder de bovenste dobbelstenen</source>
        <translation>Line below the top dice</translation>
    </message>
    <message>
        <source>Lijn naast de linker dobbelstenen</source>
        <translation>Line beside the dice on the left</translation>
    </message>
    <message>
        <source>Rand van het speelveld</source>
        <translation>Edge of the board</translation>
    </message>
    <message>
        <source>Klik op de blauwe knop.</source>
        <translation>Click the blue button.</translation>
    </message>
    <message>
        <source>Beloningsprent</source>
        <extracomment>Spoken name of the reward picture beside the table.</extracomment>
        <translation>Reward picture</translation>
    </message>
    <message>
        <source>Bewegende dobbelsteen</source>
        <translation>Rolling die</translation>
    </message>
    <message>
        <source>Goed of fout</source>
        <extracomment>Spoken name of the picture that shows whether the last answer was right.</extracomment>
        <translation>Right or wrong</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <extracomment>Label before the score (a number follows on its right); keep it short.</extracomment>
        <translation>Your points:</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <extracomment>Label before the number of exercises done; keep it short.</extracomment>
        <translation>Exercise:</translation>
    </message>
    <message>
        <source>Nog eens</source>
        <extracomment>The button that starts a new game; keep it short.</extracomment>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Knoppenbalk</source>
        <extracomment>Spoken name of the bar that holds the icons.</extracomment>
        <translation>Button bar</translation>
    </message>
    <message>
        <source>Over KORAND</source>
        <translation>About KORAND</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIC: on / off</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>BACKGROUND MUSIC: make your choice</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HELP: how to play</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>Wat kan ik al?</source>
        <extracomment>The icon of the child&apos;s map of the sums it knows.</extracomment>
        <translation>What can I do already?</translation>
    </message>
    <message>
        <source>Zeg het nog eens</source>
        <translation>Say it again</translation>
    </message>
    <message>
        <source>Goed</source>
        <extracomment>Spoken name of the picture of a right answer.</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Fout</source>
        <extracomment>Spoken name of the picture of a wrong answer.</extracomment>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Tik je antwoord in : </source>
        <extracomment>Title of the small frame where the answer is typed.</extracomment>
        <translation>Type your answer: </translation>
    </message>
    <message>
        <source>Je antwoord</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Tik je antwoord in</source>
        <translation>Type your answer</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that checks the typed answer; a small button.</extracomment>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n ogen</source>
        <extracomment>Spoken description of a die: %n is the number of pips it shows (1-6).</extracomment>
        <translation>
            <numerusform>%n spot</numerusform>
            <numerusform>%n spots</numerusform>
        </translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <extracomment>The closing question: Yes shows the top 10, No says goodbye.</extracomment>
        <translation>Do you want to see the 10 best scores?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <extracomment>Title of the closing question; %1 is the program&apos;s name.</extracomment>
        <translation>END of %1.</translation>
    </message>
    <message>
        <source>Je hebt het antwoord JUIST ingetikt.<byte value="xd"/>
<byte value="xd"/>
Probeer de volgende oefening eens.</source>
        <extracomment>The message after a right answer. Keep the line breaks.</extracomment>
        <translation>Your answer is RIGHT.<byte value="xd"/>
<byte value="xd"/>
Now try the next exercise.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <extracomment>Title of the message after a right answer.</extracomment>
        <translation>GREAT!</translation>
    </message>
    <message>
        <source>Je hebt het antwoord NIET JUIST ingetikt.<byte value="xd"/>
<byte value="xd"/>
Het antwoord op  %1 %2 %3  is  %4  .<byte value="xd"/>
<byte value="xd"/>
Probeer de volgende oefening eens.</source>
        <extracomment>The message after a wrong answer: the exercise is %1 %2 %3 (%2 is &quot;+&quot; or &quot;x&quot;), %4 is the right answer. Keep the line breaks and the double spaces around the sum.</extracomment>
        <translation>Your answer is NOT RIGHT.<byte value="xd"/>
<byte value="xd"/>
The answer to  %1 %2 %3  is  %4.<byte value="xd"/>
<byte value="xd"/>
Now try the next exercise.</translation>
    </message>
    <message>
        <source>OEPS ! FOUT !</source>
        <extracomment>Title of the message after a wrong answer.</extracomment>
        <translation>OOPS! WRONG!</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.<byte value="xd"/>
<byte value="xd"/>
Klik op &apos;Nog eens&apos; of sluit af.</source>
        <extracomment>The message at the end of a game: %1 is the number of exercises of the game (10, 20, 30 or 50). &apos;Nog eens&apos; names the board&apos;s button that starts a new game. Keep the line breaks.</extracomment>
        <translation>You have done %1 exercises.<byte value="xd"/>
<byte value="xd"/>
Click &apos;Play again&apos; or stop.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <extracomment>Title of the message at the end of a game.</extracomment>
        <translation>END OF THE EXERCISES!</translation>
    </message>
</context>
</TS>
