<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>App</name>
    <message>
        <source>De 10 hoogste scores kunnen niet bewaard worden in het bestand<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <extracomment>A box over the game; %1 is the path of the top 10 file.</extracomment>
        <translation>Die 10 besten Ergebnisse können nicht in dieser Datei gespeichert werden:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Das Spiel geht einfach weiter.</translation>
    </message>
    <message>
        <source>Je keuze kan niet bewaard worden in het bestand<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <extracomment>A box over the game when a choice on the map cannot be saved; %1 is the settings file.</extracomment>
        <translation>Deine Wahl kann nicht in dieser Datei gespeichert werden:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Das Spiel geht einfach weiter.</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Für Eltern und Lehrkräfte</translation>
    </message>
</context>
<context>
    <name>ClassServer</name>
    <message>
        <source>De klasdatabase %1 laat TARVIK niet binnen. Vraag de beheerder om dat na te kijken. TARVIK bewaart de antwoorden op deze computer. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Die Klassendatenbank %1 lässt TARVIK nicht hinein. Sag bitte dem Administrator Bescheid. TARVIK speichert die Antworten auf diesem Computer. Du kannst einfach weiterspielen.</translation>
    </message>
    <message>
        <source>De klasdatabase %1 is niet bereikbaar. TARVIK bewaart de antwoorden op deze computer en stuurt ze later. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Die Klassendatenbank %1 ist nicht erreichbar. TARVIK speichert die Antworten auf diesem Computer und schickt sie später. Du kannst einfach weiterspielen.</translation>
    </message>
</context>
<context>
    <name>ClassStatus</name>
    <message>
        <source>Er is iets voor een volwassene: kijk bij Voor ouders en leerkrachten.</source>
        <extracomment>A quiet note for a screen reader on the game&apos;s map icon. &quot;Voor ouders en leerkrachten&quot; is the name of the view for grown-ups (the same words as its button).</extracomment>
        <translation>Hier ist etwas für einen Erwachsenen: Schau bei „Für Eltern und Lehrkräfte“ nach.</translation>
    </message>
    <message>
        <source>Er wachten antwoorden om naar de klas te gaan.</source>
        <translation>Es warten Antworten darauf, zur Klasse geschickt zu werden.</translation>
    </message>
    <message>
        <source>Er wacht 1 antwoord op deze computer om naar de klasdatabase %1 te gaan.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Auf diesem Computer wartet 1 Antwort darauf, zur Klassendatenbank %1 geschickt zu werden.</translation>
    </message>
    <message>
        <source>Er wachten %1 antwoorden op deze computer om naar de klasdatabase %2 te gaan.</source>
        <extracomment>%1 is how many answers (2 or more), %2 the class database&apos;s address, host:port/database.</extracomment>
        <translation>Auf diesem Computer warten %1 Antworten darauf, zur Klassendatenbank %2 geschickt zu werden.</translation>
    </message>
    <message>
        <source>1 antwoord is door de klasdatabase geweigerd; het staat apart op deze computer.</source>
        <translation>1 Antwort wurde von der Klassendatenbank abgelehnt; sie wird auf diesem Computer getrennt aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 antwoorden zijn door de klasdatabase geweigerd; ze staan apart op deze computer.</source>
        <extracomment>%1 is how many answers, 2 or more.</extracomment>
        <translation>%1 Antworten wurden von der Klassendatenbank abgelehnt; sie werden auf diesem Computer getrennt aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>Goed (%)</source>
        <extracomment>The chart&apos;s legend: the share of right answers, in percent.</extracomment>
        <translation>Richtig (%)</translation>
    </message>
    <message>
        <source>Tijd per som (s, mediaan)</source>
        <extracomment>The chart&apos;s legend: the median time of an answer, in seconds.</extracomment>
        <translation>Zeit pro Aufgabe (s, Median)</translation>
    </message>
    <message>
        <source>goed (%)</source>
        <extracomment>The title of the chart&apos;s left axis: the share of right answers, in percent.</extracomment>
        <translation>richtig (%)</translation>
    </message>
    <message>
        <source>tijd (s)</source>
        <extracomment>The title of the chart&apos;s right axis: the median time of an answer, in seconds.</extracomment>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The days on the chart&apos;s axis within one year (a QDate format: d day, MMM short month).</extracomment>
        <translation>d. MMM</translation>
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
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <extracomment>Title of the message that a file is missing.</extracomment>
        <translation>HOPPLA! EIN FEHLER!</translation>
    </message>
</context>
<context>
    <name>GrownUpsGate</name>
    <message>
        <source>Dit deel van TARVIK is voor ouders en leerkrachten.<byte value="xd"/>
<byte value="xd"/>
Typ dit getal in cijfers: %1</source>
        <extracomment>The question before the view for grown-ups. %1 is a number from 101 to 999 written in words, to be typed in digits.</extracomment>
        <translation>Dieser Teil von TARVIK ist für Eltern und Lehrkräfte.<byte value="xd"/>
<byte value="xd"/>
Geben Sie diese Zahl in Ziffern ein: %1</translation>
    </message>
</context>
<context>
    <name>GrownUpsView</name>
    <message>
        <source>%1: %2 van %3 fout, %4</source>
        <extracomment>A line of the hardest sums: %1 the sum (&quot;3 x 4&quot;), %2 how many answers were wrong, %3 how many answers there were, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1: %2 von %3 falsch, %4</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Für Eltern und Lehrkräfte</translation>
    </message>
    <message>
        <source>Spe&amp;lers</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Spie&amp;ler</translation>
    </message>
    <message>
        <source>Spelers</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Kies een speler om zijn of haar sommen te zien</source>
        <translation>Wählen Sie einen Spieler, um die Aufgaben des Kindes zu sehen</translation>
    </message>
    <message>
        <source>Speel&amp;dagen</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Spiel&amp;tage</translation>
    </message>
    <message>
        <source>Speeldagen</source>
        <translation>Spieltage</translation>
    </message>
    <message>
        <source>De dagen waarop de speler speelde, met het aantal sommen, hoeveel goed en de tijd</source>
        <translation>Die Tage, an denen das Kind gespielt hat, mit der Zahl der Aufgaben, wie viele richtig waren und der Zeit</translation>
    </message>
    <message>
        <source>&amp;Plussommen (+)</source>
        <extracomment>&amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Plusaufgaben (+)</translation>
    </message>
    <message>
        <source>&amp;Keersommen (x)</source>
        <extracomment>&amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Malaufgaben (x)</translation>
    </message>
    <message>
        <source>Plussommen</source>
        <extracomment>The radio button&apos;s name for a screen reader: addition sums.</extracomment>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>Keersommen</source>
        <extracomment>The radio button&apos;s name for a screen reader: multiplication sums.</extracomment>
        <translation>Malaufgaben</translation>
    </message>
    <message>
        <source>De grafiek kan niet getoond worden. De cijfers van elke dag staan in de lijst Speeldagen.</source>
        <extracomment>&quot;Speeldagen&quot; is the heading of the list of days.</extracomment>
        <translation>Die Grafik kann nicht angezeigt werden. Die Zahlen jedes Tages stehen in der Liste „Spieltage“.</translation>
    </message>
    <message>
        <source>Grafiek: goed en tijd per dag</source>
        <translation>Grafik: richtig und Zeit pro Tag</translation>
    </message>
    <message>
        <source>Dezelfde cijfers staan in de lijst Speeldagen</source>
        <extracomment>&quot;Speeldagen&quot; is the heading of the list of days.</extracomment>
        <translation>Dieselben Zahlen stehen in der Liste „Spieltage“</translation>
    </message>
    <message>
        <source>&amp;Moeilijkste sommen van de laatste 30 dagen</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Sch&amp;wierigste Aufgaben der letzten 30 Tage</translation>
    </message>
    <message>
        <source>Moeilijkste sommen van de laatste 30 dagen</source>
        <translation>Schwierigste Aufgaben der letzten 30 Tage</translation>
    </message>
    <message>
        <source>Eerst de vaakst foute, dan de traagste</source>
        <translation>Zuerst die am häufigsten falschen, dann die langsamsten</translation>
    </message>
    <message>
        <source>Wat TARVIK bijhoudt, staat op deze computer en in de klasdatabase %1. Hier staan alle spelers van de klas.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Was TARVIK aufzeichnet, steht auf diesem Computer und in der Klassendatenbank %1. Hier stehen alle Spieler der Klasse.</translation>
    </message>
    <message>
        <source>Wat TARVIK bijhoudt, staat op deze computer en gaat naar de klasdatabase %1. Hier staan alleen de spelers van deze computer: de hele klas ziet alleen de leerkracht.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Was TARVIK aufzeichnet, steht auf diesem Computer und geht an die Klassendatenbank %1. Hier stehen nur die Spieler dieses Computers: Die ganze Klasse sieht nur die Lehrkraft.</translation>
    </message>
    <message>
        <source>Alles wat TARVIK bijhoudt, blijft op deze computer. Er gaat niets naar internet.</source>
        <translation>Alles, was TARVIK aufzeichnet, bleibt auf diesem Computer. Nichts geht ins Internet.</translation>
    </message>
    <message>
        <source>&amp;Bewaar als CSV...</source>
        <extracomment>A button; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Als CSV speichern...</translation>
    </message>
    <message>
        <source>Bewaar als CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Bewaart alle antwoorden van de speler in een bestand</source>
        <translation>Speichert alle Antworten des Kindes in einer Datei</translation>
    </message>
    <message>
        <source>&amp;Wis deze speler</source>
        <extracomment>A button; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Diesen Spieler löschen</translation>
    </message>
    <message>
        <source>Wis deze speler</source>
        <translation>Diesen Spieler löschen</translation>
    </message>
    <message>
        <source>Wist alles wat TARVIK van de speler heeft bijgehouden</source>
        <translation>Löscht alles, was TARVIK über das Kind aufgezeichnet hat</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <extracomment>Closes the window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Voorlezen</source>
        <extracomment>A switch: the game reads its sums and messages aloud.</extracomment>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>TARVIK leest de sommen en de berichten voor, voor kinderen die nog niet lezen</source>
        <translation>TARVIK liest die Aufgaben und Meldungen vor, für Kinder, die noch nicht lesen können</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>How a day is written in the list of days (a QDate format: d day, MMM short month, yyyy year).</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>%1: geen keersommen</source>
        <extracomment>A line of the list of days: %1 the date, on which the player made no sums of this kind.</extracomment>
        <translation>%1: keine Malaufgaben</translation>
    </message>
    <message>
        <source>%1: geen plussommen</source>
        <extracomment>A line of the list of days: %1 the date, on which the player made no sums of this kind.</extracomment>
        <translation>%1: keine Plusaufgaben</translation>
    </message>
    <message>
        <source>%1: %2 som, %3 % goed, %4</source>
        <extracomment>A line of the list of days: %1 the date, %2 the number of sums (1), %3 the percentage right, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1: %2 Aufgabe, %3 % richtig, %4</translation>
    </message>
    <message>
        <source>%1: %2 sommen, %3 % goed, %4</source>
        <extracomment>A line of the list of days: %1 the date, %2 the number of sums (2 or more), %3 the percentage right, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1: %2 Aufgaben, %3 % richtig, %4</translation>
    </message>
    <message>
        <source>Er zijn nog geen sommen bijgehouden.</source>
        <translation>Es wurden noch keine Aufgaben aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 heeft nog geen keersommen gemaakt.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 hat noch keine Malaufgaben gerechnet.</translation>
    </message>
    <message>
        <source>%1 heeft nog geen plussommen gemaakt.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 hat noch keine Plusaufgaben gerechnet.</translation>
    </message>
    <message>
        <source>Goed en tijd per dag, keersommen van %1</source>
        <extracomment>The chart&apos;s heading; %1 is the player&apos;s name.</extracomment>
        <translation>Richtig und Zeit pro Tag, Malaufgaben von %1</translation>
    </message>
    <message>
        <source>Goed en tijd per dag, plussommen van %1</source>
        <extracomment>The chart&apos;s heading; %1 is the player&apos;s name.</extracomment>
        <translation>Richtig und Zeit pro Tag, Plusaufgaben von %1</translation>
    </message>
    <message>
        <source>Geen sommen in de laatste 30 dagen.</source>
        <translation>Keine Aufgaben in den letzten 30 Tagen.</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <extracomment>The save dialog&apos;s filter; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>In %1 houdt TARVIK alles bij. Dat bestand blijft zoals het is.<byte value="xd"/>
Kies een andere naam voor de CSV.</source>
        <extracomment>%1 is the path of the record of answers itself, which was chosen to save the CSV in.</extracomment>
        <translation>In %1 zeichnet TARVIK alles auf. Diese Datei bleibt, wie sie ist.<byte value="xd"/>
Wählen Sie einen anderen Namen für die CSV-Datei.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan nu in %2.</source>
        <extracomment>%1 is the player&apos;s name, %2 the path of the CSV file.</extracomment>
        <translation>Die Antworten von %1 stehen jetzt in %2.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 konden niet worden bewaard in %2.<byte value="xd"/>
Kies een andere map of een andere naam.</source>
        <extracomment>%1 is the player&apos;s name, %2 the path of the CSV file.</extracomment>
        <translation>Die Antworten von %1 konnten nicht in %2 gespeichert werden.<byte value="xd"/>
Wählen Sie einen anderen Ordner oder einen anderen Namen.</translation>
    </message>
    <message>
        <source>Alles wat TARVIK van %1 heeft bijgehouden, wordt gewist: elke som van elke dag.<byte value="xd"/>
De andere spelers en de top 10 blijven zoals ze zijn.<byte value="xd"/>
<byte value="xd"/>
Wil je %1 echt wissen?</source>
        <extracomment>%1 is the player&apos;s name (twice).</extracomment>
        <translation>Alles, was TARVIK über %1 aufgezeichnet hat, wird gelöscht: jede Aufgabe von jedem Tag.<byte value="xd"/>
Die anderen Spieler und die Top 10 bleiben, wie sie sind.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Ook uit 1 beschadigde kopie van het bestand op deze computer.</source>
        <extracomment>Added on a line of its own after the message that a player was erased.</extracomment>
        <translation><byte value="xd"/>
Auch aus 1 beschädigten Kopie der Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Ook uit %1 beschadigde kopieën van het bestand op deze computer.</source>
        <extracomment>Added on a line of its own after the message that a player was erased; %1 is how many copies, 2 or more.</extracomment>
        <translation><byte value="xd"/>
Auch aus %1 beschädigten Kopien der Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source>Er is niets gewist. In de klasdatabase %1 mag alleen de leerkracht wissen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Es wurde nichts gelöscht. In der Klassendatenbank %1 darf nur die Lehrkraft löschen.</translation>
    </message>
    <message>
        <source>Er is niets gewist. De klasdatabase %1 kon %2 niet wissen; probeer het later nog eens.</source>
        <extracomment>%1 is the class database&apos;s address, %2 the player&apos;s name.</extracomment>
        <translation>Es wurde nichts gelöscht. Die Klassendatenbank %1 konnte %2 nicht löschen; versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>%1 is gewist: in de klasdatabase %2 en op deze computer.</source>
        <extracomment>%1 is the player&apos;s name, %2 the class database&apos;s address.</extracomment>
        <translation>%1 wurde gelöscht: in der Klassendatenbank %2 und auf diesem Computer.</translation>
    </message>
    <message>
        <source>%1 is gewist in de klasdatabase %2, maar niet op deze computer: het bestand %3 kon niet worden veranderd. Probeer het nog eens.</source>
        <extracomment>%1 is the player&apos;s name, %2 the class database&apos;s address, %3 the path of the record of answers.</extracomment>
        <translation>%1 wurde in der Klassendatenbank %2 gelöscht, aber nicht auf diesem Computer: Die Datei %3 konnte nicht geändert werden. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>%1 is gewist op deze computer.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 wurde auf diesem Computer gelöscht.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
In de klasdatabase %1 kan alleen de leerkracht %2 wissen.</source>
        <extracomment>Added on a line of its own; %1 is the class database&apos;s address, %2 the player&apos;s name.</extracomment>
        <translation><byte value="xd"/>
In der Klassendatenbank %1 kann nur die Lehrkraft %2 löschen.</translation>
    </message>
    <message>
        <source>Het wissen van %1 is niet gelukt. Er is niets gewist.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Das Löschen von %1 ist nicht gelungen. Es wurde nichts gelöscht.</translation>
    </message>
</context>
<context>
    <name>Korand</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KORAND.</source>
        <translation>Eine Anmerkung, eine kleine Frage, ... für KORAND.</translation>
    </message>
</context>
<context>
    <name>MusicChoice</name>
    <message>
        <source> Kies de muziek :</source>
        <extracomment>Title of the frame with the choice of background music.</extracomment>
        <translation> Wähle die Musik:</translation>
    </message>
    <message>
        <source>even dansen ?</source>
        <extracomment>The names of the tunes to choose from, on small buttons: keep them short.</extracomment>
        <translation>ein Tänzchen?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irisches Lied 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>kleine Sinfonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irisches Lied 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>Klaviermusik</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>Regentanz</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irisches Lied 3</translation>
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
        <translation>Diese regelt das Herunterladen von Daten von diesen Websites und die Nutzung der dort genannten E-Mail-Adressen.</translation>
    </message>
    <message>
        <source>Wie software of andere bestanden van de websites van KORAND ophaalt of een van de vermelde adressen gebruikt, valt eronder.</source>
        <translation>Wer Software oder andere Dateien von den Websites von KORAND herunterlädt oder eine der genannten Adressen nutzt, fällt unter diese Vereinbarung.</translation>
    </message>
    <message>
        <source>Lees ze daarom goed door voordat u iets downloadt, installeert of een bericht verstuurt.</source>
        <translation>Lesen Sie sie deshalb gründlich durch, bevor Sie etwas herunterladen, installieren oder eine Nachricht senden.</translation>
    </message>
    <message>
        <source>KORAND is de naam waaronder een kleine, onafhankelijke groep ontwikkelaars educatieve programma&apos;s maakt voor kinderen, ouders en scholen.</source>
        <translation>KORAND ist der Name, unter dem eine kleine, unabhängige Gruppe von Entwicklern Lernprogramme für Kinder, Eltern und Schulen macht.</translation>
    </message>
    <message>
        <source>Waar in deze tekst KORAND staat, wordt die groep bedoeld, samen met iedereen die in haar opdracht aan de programma&apos;s en de websites meewerkt.</source>
        <translation>Wo in diesem Text KORAND steht, ist diese Gruppe gemeint, zusammen mit allen, die in ihrem Auftrag an den Programmen und den Websites mitarbeiten.</translation>
    </message>
    <message>
        <source>Er staat geen winstgevend bedrijf achter: de programma&apos;s ontstaan uit de wens om kinderen met plezier te laten leren.</source>
        <translation>Dahinter steht kein gewinnorientiertes Unternehmen: Die Programme entstehen aus dem Wunsch, Kinder mit Freude lernen zu lassen.</translation>
    </message>
    <message>
        <source>Onder &quot;software&quot; verstaan we in deze overeenkomst elk programma dat u via de websites verkrijgt, met alles wat erbij hoort.</source>
        <translation>Unter „Software“ verstehen wir in dieser Vereinbarung jedes Programm, das Sie über die Websites erhalten, mit allem, was dazugehört.</translation>
    </message>
    <message>
        <source>Dat omvat de programmabestanden zelf en de afbeeldingen, geluiden, muziekstukken, helpteksten en gegevensbestanden die het programma gebruikt.</source>
        <translation>Dazu gehören die Programmdateien selbst und die Bilder, Töne, Musikstücke, Hilfetexte und Datendateien, die das Programm verwendet.</translation>
    </message>
    <message>
        <source>Ook de handleidingen, de installatiebestanden en latere verbeteringen of nieuwe versies die KORAND ter beschikking stelt, vallen eronder.</source>
        <translation>Auch die Handbücher, die Installationsdateien und spätere Verbesserungen oder neue Versionen, die KORAND zur Verfügung stellt, fallen darunter.</translation>
    </message>
    <message>
        <source>Een kopie op een diskette, een cd-rom, een USB-stick of een andere drager geldt als dezelfde software.</source>
        <translation>Eine Kopie auf einer Diskette, einer CD-ROM, einem USB-Stick oder einem anderen Datenträger gilt als dieselbe Software.</translation>
    </message>
    <message>
        <source>U mag de software gebruiken op zoveel computers als u wilt, thuis, op school of in een vereniging, zonder daarvoor iets te betalen.</source>
        <translation>Sie dürfen die Software auf so vielen Computern verwenden, wie Sie wollen, zu Hause, in der Schule oder in einem Verein, ohne dafür etwas zu bezahlen.</translation>
    </message>
    <message>
        <source>De software geldt als &quot;in gebruik&quot; zodra ze in het werkgeheugen van een computer is geladen of op een vaste schijf is geïnstalleerd.</source>
        <translation>Die Software gilt als „in Gebrauch“, sobald sie in den Arbeitsspeicher eines Computers geladen oder auf einer Festplatte installiert ist.</translation>
    </message>
    <message>
        <source>Een programma dat alleen als bestand op een server staat om anderen het te laten downloaden, geldt niet als in gebruik.</source>
        <translation>Ein Programm, das nur als Datei auf einem Server liegt, damit andere es herunterladen können, gilt nicht als in Gebrauch.</translation>
    </message>
    <message>
        <source>Het recht op gebruik geldt voor onbepaalde tijd, zolang u de voorwaarden van deze overeenkomst naleeft.</source>
        <translation>Das Nutzungsrecht gilt unbefristet, solange Sie die Bedingungen dieser Vereinbarung einhalten.</translation>
    </message>
    <message>
        <source>Wie de voorwaarden niet naleeft, verliest dit recht en moet alle kopieën van de software van zijn computers verwijderen.</source>
        <translation>Wer die Bedingungen nicht einhält, verliert dieses Recht und muss alle Kopien der Software von seinen Computern entfernen.</translation>
    </message>
    <message>
        <source>De software en alle onderdelen ervan zijn het intellectuele eigendom van KORAND en worden beschermd door het auteursrecht.</source>
        <translation>Die Software und alle ihre Bestandteile sind geistiges Eigentum von KORAND und urheberrechtlich geschützt.</translation>
    </message>
    <message>
        <source>Door het downloaden of gebruiken verkrijgt u geen eigendomsrecht, alleen het recht op gebruik dat hierboven is beschreven.</source>
        <translation>Durch das Herunterladen oder die Nutzung erwerben Sie kein Eigentumsrecht, sondern nur das oben beschriebene Nutzungsrecht.</translation>
    </message>
    <message>
        <source>KORAND geeft de software uit als freeware: u mag ze vrij kopiëren en gratis doorgeven aan vrienden, familie, leerlingen of collega&apos;s.</source>
        <translation>KORAND gibt die Software als Freeware heraus: Sie dürfen sie frei kopieren und kostenlos an Freunde, Familie, Schüler oder Kollegen weitergeben.</translation>
    </message>
    <message>
        <source>Geef de software daarbij altijd volledig en ongewijzigd door, met deze overeenkomst erbij, zodat ook de ontvanger weet waar hij aan toe is.</source>
        <translation>Geben Sie die Software dabei immer vollständig und unverändert weiter, zusammen mit dieser Vereinbarung, damit auch der Empfänger weiß, woran er ist.</translation>
    </message>
    <message>
        <source>U mag de software ook gratis aanbieden op een eigen website, op voorwaarde dat de naam van de maker vermeld blijft.</source>
        <translation>Sie dürfen die Software auch kostenlos auf einer eigenen Website anbieten, sofern der Name des Urhebers genannt bleibt.</translation>
    </message>
    <message>
        <source>Het is niet toegestaan de software of een deel ervan te verkopen, te verhuren of te verpachten, ook niet als onderdeel van een ander product.</source>
        <translation>Es ist nicht erlaubt, die Software oder einen Teil davon zu verkaufen, zu vermieten oder zu verpachten, auch nicht als Teil eines anderen Produkts.</translation>
    </message>
    <message>
        <source>Bibliotheken, mediatheken en uitleendiensten mogen de software niet uitlenen zonder de voorafgaande schriftelijke toestemming van KORAND.</source>
        <translation>Bibliotheken, Mediatheken und Verleihdienste dürfen die Software nicht ohne die vorherige schriftliche Zustimmung von KORAND verleihen.</translation>
    </message>
    <message>
        <source>De software wordt aangeboden zoals ze is, zonder enige garantie, uitdrukkelijk of stilzwijgend, over haar werking of geschiktheid voor een bepaald doel.</source>
        <translation>Die Software wird so angeboten, wie sie ist, ohne jede ausdrückliche oder stillschweigende Gewähr für ihre Funktion oder ihre Eignung für einen bestimmten Zweck.</translation>
    </message>
    <message>
        <source>De maker is niet aansprakelijk voor schade, rechtstreeks of onrechtstreeks, door het gebruik of het niet kunnen gebruiken van de software.</source>
        <translation>Der Urheber haftet nicht für unmittelbare oder mittelbare Schäden durch die Nutzung oder die Unmöglichkeit der Nutzung der Software.</translation>
    </message>
    <message>
        <source>Dat geldt ook voor verlies van gegevens, voor storingen aan andere programma&apos;s en voor financiële schade van welke aard ook.</source>
        <translation>Das gilt auch für Datenverlust, für Störungen anderer Programme und für finanzielle Schäden jeder Art.</translation>
    </message>
    <message>
        <source>U mag de software aanpassen of vertalen, maar dat gebeurt volledig op eigen risico en niet onder de naam van de maker.</source>
        <translation>Sie dürfen die Software anpassen oder übersetzen, aber das geschieht ganz auf eigene Gefahr und nicht unter dem Namen des Urhebers.</translation>
    </message>
    <message>
        <source>De software is gemaakt voor gewone pc&apos;s met een muis, een toetsenbord en bij voorkeur een geluidskaart met luidsprekers.</source>
        <translation>Die Software ist für gewöhnliche PCs mit einer Maus, einer Tastatur und möglichst einer Soundkarte mit Lautsprechern gemacht.</translation>
    </message>
    <message>
        <source>Op oudere of zeer trage computers kan een programma trager werken, en zonder geluidskaart blijven de geluiden en de muziek achterwege.</source>
        <translation>Auf älteren oder sehr langsamen Computern kann ein Programm langsamer laufen, und ohne Soundkarte fallen die Töne und die Musik weg.</translation>
    </message>
    <message>
        <source>Hebt u een vraag, een probleem of een idee voor een verbetering, stuur dan een e-mail naar KORAND via het adres bovenaan dit scherm.</source>
        <translation>Haben Sie eine Frage, ein Problem oder eine Idee für eine Verbesserung, dann schicken Sie KORAND eine E-Mail an die Adresse oben auf diesem Bildschirm.</translation>
    </message>
    <message>
        <source>Wij lezen elk bericht, maar we kunnen niet beloven dat elke vraag binnen een bepaalde termijn een antwoord krijgt.</source>
        <translation>Wir lesen jede Nachricht, können aber nicht versprechen, dass jede Frage innerhalb einer bestimmten Frist eine Antwort erhält.</translation>
    </message>
    <message>
        <source>Het internet is een open netwerk: gegevens die u verstuurt of ontvangt, kunnen onderweg worden onderschept, vertraagd of beschadigd.</source>
        <translation>Das Internet ist ein offenes Netz: Daten, die Sie senden oder empfangen, können unterwegs abgefangen, verzögert oder beschädigt werden.</translation>
    </message>
    <message>
        <source>Controleer daarom elk bestand dat u downloadt met een virusscanner, ook als het van onze websites afkomstig lijkt te zijn.</source>
        <translation>Prüfen Sie deshalb jede Datei, die Sie herunterladen, mit einem Virenscanner, auch wenn sie von unseren Websites zu stammen scheint.</translation>
    </message>
    <message>
        <source>De E-mailadressen op de websites zijn uitsluitend bedoeld voor vragen en opmerkingen over de software en de werking ervan.</source>
        <translation>Die E-Mail-Adressen auf den Websites sind ausschließlich für Fragen und Anmerkungen zur Software und zu ihrer Funktion gedacht.</translation>
    </message>
    <message>
        <source>Ze mogen niet dienen voor reclame, kettingbrieven of het massaal versturen van berichten.</source>
        <translation>Diese Adressen dürfen nicht für Werbung, Kettenbriefe oder den massenhaften Versand von Nachrichten verwendet werden.</translation>
    </message>
    <message>
        <source>KORAND behoudt zich het recht voor berichten die niet aan deze regels voldoen, zonder antwoord te verwijderen.</source>
        <translation>KORAND behält sich das Recht vor, Nachrichten, die diesen Regeln nicht entsprechen, ohne Antwort zu löschen.</translation>
    </message>
    <message>
        <source>Door de software te downloaden, te installeren of te gebruiken, verklaart u dat u deze overeenkomst hebt gelezen en dat u ze aanvaardt.</source>
        <translation>Indem Sie die Software herunterladen, installieren oder verwenden, erklären Sie, dass Sie diese Vereinbarung gelesen haben und sie annehmen.</translation>
    </message>
    <message>
        <source>Gaat u niet akkoord met een of meer bepalingen, gebruik de software dan niet en verwijder alle kopieën die u ervan hebt.</source>
        <translation>Sind Sie mit einer oder mehreren Bestimmungen nicht einverstanden, dann verwenden Sie die Software nicht und löschen Sie alle Kopien, die Sie davon haben.</translation>
    </message>
    <message>
        <source>KORAND kan deze overeenkomst aanpassen; de nieuwe tekst geldt voor elke versie van de software die daarna wordt verspreid.</source>
        <translation>KORAND kann diese Vereinbarung ändern; der neue Text gilt für jede Version der Software, die danach verbreitet wird.</translation>
    </message>
    <message>
        <source>Op deze overeenkomst is het Belgische recht van toepassing.</source>
        <translation>Für diese Vereinbarung gilt belgisches Recht.</translation>
    </message>
    <message>
        <source>Geschillen over deze overeenkomst worden eerst in onderling overleg besproken, voordat een rechter wordt ingeschakeld.</source>
        <translation>Streitigkeiten über diese Vereinbarung werden zuerst gemeinsam besprochen, bevor ein Gericht angerufen wird.</translation>
    </message>
    <message>
        <source>Is een bepaling van deze overeenkomst ongeldig, dan blijven de overige bepalingen volledig van kracht.</source>
        <translation>Ist eine Bestimmung dieser Vereinbarung unwirksam, so bleiben die übrigen Bestimmungen voll wirksam.</translation>
    </message>
    <message>
        <source>Bovendien blijft deze overeenkomst exclusief en sluit alle voorstellen via eender welke communicatie uit.</source>
        <translation>Außerdem bleibt diese Vereinbarung ausschließlich gültig und schließt alle Vorschläge aus, gleich auf welchem Weg sie mitgeteilt wurden.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>nieuw</source>
        <extracomment>State of a sum on the child&apos;s map: not answered yet. One short word on a small chip.</extracomment>
        <translation>neu</translation>
    </message>
    <message>
        <source>oefenen</source>
        <extracomment>State of a sum on the child&apos;s map: answered wrongly of late. One short word on a small chip.</extracomment>
        <translation>üben</translation>
    </message>
    <message>
        <source>bijna</source>
        <extracomment>State of a sum on the child&apos;s map: nearly known. One short word on a small chip.</extracomment>
        <translation>fast</translation>
    </message>
    <message>
        <source>goed</source>
        <extracomment>State of a sum on the child&apos;s map: known (right and quick three times). One short word on a small chip.</extracomment>
        <translation>gut</translation>
    </message>
</context>
<context>
    <name>ProgressLocation</name>
    <message>
        <source>In het bestand %1 staat een wachtwoord voor de klasdatabase. TARVIK gebruikt het niet: een wachtwoord hoort in ~/.pgpass. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf.</extracomment>
        <translation>In der Datei %1 steht ein Passwort für die Klassendatenbank. TARVIK benutzt es nicht: Ein Passwort gehört in ~/.pgpass. Die Antworten bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>In het bestand %1 staat een klasdatabase zonder gecontroleerde versleuteling (sslmode). TARVIK stuurt er niets heen: gebruik sslmode=verify-full. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf.</extracomment>
        <translation>In der Datei %1 steht eine Klassendatenbank ohne geprüfte Verschlüsselung (sslmode). TARVIK schickt nichts dorthin: Verwenden Sie sslmode=verify-full. Die Antworten bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>In het bestand %1 staat bij [progress] database= geen adres dat TARVIK kan gebruiken. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf; &quot;[progress] database=&quot; is the setting&apos;s name in that file and stays as it is.</extracomment>
        <translation>In der Datei %1 steht bei [progress] database= keine Adresse, die TARVIK benutzen kann. Die Antworten bleiben auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>ProgressMap</name>
    <message>
        <source>Je kent nog geen van de %1 maalsommen.</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>Du kannst noch keine der %1 Malaufgaben.</translation>
    </message>
    <message>
        <source>Je kent nog geen van de %1 plussommen.</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>Du kannst noch keine der %1 Plusaufgaben.</translation>
    </message>
    <message>
        <source>Je kent alle %1 maalsommen!</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>Du kannst alle %1 Malaufgaben!</translation>
    </message>
    <message>
        <source>Je kent alle %1 plussommen!</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>Du kannst alle %1 Plusaufgaben!</translation>
    </message>
    <message>
        <source>Je kent al %1 van de %2 maalsommen.</source>
        <extracomment>Under the map of sums; %1 is how many the child knows, %2 how many there are (36).</extracomment>
        <translation>Du kannst schon %1 von den %2 Malaufgaben.</translation>
    </message>
    <message>
        <source>Je kent al %1 van de %2 plussommen.</source>
        <extracomment>Under the map of sums; %1 is how many the child knows, %2 how many there are (36).</extracomment>
        <translation>Du kannst schon %1 von den %2 Plusaufgaben.</translation>
    </message>
    <message>
        <source>Wat kan ik al?</source>
        <extracomment>The child&apos;s map of what it knows; the window&apos;s title.</extracomment>
        <translation>Was kann ich schon?</translation>
    </message>
    <message>
        <source>Plussommen</source>
        <extracomment>The heading above the grid of sums (addition) for a child; also the grid&apos;s name.</extracomment>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>Maalsommen</source>
        <extracomment>The heading above the grid of products (multiplication) for a child; also the grid&apos;s name.</extracomment>
        <translation>Malaufgaben</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je nog niet gedaan hebt</source>
        <translation>Farbe der Aufgaben, die du noch nicht gerechnet hast</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je nog moet oefenen</source>
        <translation>Farbe der Aufgaben, die du noch üben musst</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je bijna kent</source>
        <translation>Farbe der Aufgaben, die du fast kannst</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je al goed kent</source>
        <translation>Farbe der Aufgaben, die du schon gut kannst</translation>
    </message>
    <message>
        <source>Oefen wat nog moeilijk is</source>
        <translation>Übe, was noch schwer ist</translation>
    </message>
    <message>
        <source>De sommen die je nog moet oefenen komen dan vaker</source>
        <translation>Die Aufgaben, die du noch üben musst, kommen dann öfter</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <extracomment>The button on to the view for parents and teachers; the same words as that view&apos;s title.</extracomment>
        <translation>Für Eltern und Lehrkräfte</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>Closes the window; a small button.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ga met de pijltjes langs de sommen</source>
        <extracomment>For a screen reader: the arrow keys move from sum to sum in the grid.</extracomment>
        <translation>Geh mit den Pfeiltasten durch die Aufgaben</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>Het bestand %1 was kapot. TARVIK heeft het bewaard als %2 en begint een nieuw bestand. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the path of the record of answers, %2 the path it was moved to.</extracomment>
        <translation>Die Datei %1 war kaputt. TARVIK hat sie als %2 aufbewahrt und beginnt eine neue Datei. Du kannst einfach weiterspielen.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Ja</source>
        <extracomment>The buttons of a yes-or-no question.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message box or takes what was typed.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Map:</source>
        <extracomment>The save dialog&apos;s label before the folder being looked in.</extracomment>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <extracomment>The save dialog&apos;s label before the file name.</extracomment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Soort:</source>
        <extracomment>The save dialog&apos;s label before the kind of file (e.g. &quot;CSV files (*.csv)&quot;).</extracomment>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <extracomment>The save dialog&apos;s button that saves.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Het bestand %1 bestaat al.
Wil je het vervangen?</source>
        <extracomment>%1 is the full path of the file chosen in the save dialog.</extracomment>
        <translation>Die Datei %1 gibt es schon.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>SayAgain</name>
    <message>
        <source>Geen stem gevonden</source>
        <extracomment>The speaker button&apos;s name and tooltip when no voice for reading aloud was found.</extracomment>
        <translation>Keine Stimme gefunden</translation>
    </message>
    <message>
        <source>Zeg het nog eens</source>
        <extracomment>The speaker button&apos;s name and tooltip: says the last sentence again.</extracomment>
        <translation>Sag es noch mal</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>soort oefeningen ? </source>
        <extracomment>Title of the settings frame that chooses adding or multiplying.</extracomment>
        <translation>Welche Aufgaben? </translation>
    </message>
    <message>
        <source>+  optellen</source>
        <extracomment>The choice of sums; keep the sign in front.</extracomment>
        <translation>+  Addieren</translation>
    </message>
    <message>
        <source>x  vermenigvuldigen</source>
        <extracomment>The choice of products; keep the sign in front.</extracomment>
        <translation>x  Malnehmen</translation>
    </message>
    <message>
        <source>hoeveel oefeningen ? </source>
        <extracomment>Title of the settings frame that chooses how many exercises a game has (10 to 50).</extracomment>
        <translation>Wie viele Aufgaben? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <extracomment>Title of the settings frame that switches the sounds of right and wrong answers.</extracomment>
        <translation>Töne?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <extracomment>The check box that switches the sounds on (checked) or off.</extracomment>
        <translation>an / aus</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the settings and applies them; a small button.</extracomment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Hoeveel is %1?</source>
        <extracomment>Said aloud: the exercise as a question. %1 is the sum in words (&quot;drie plus vier&quot;).</extracomment>
        <translation>Wie viel ist %1?</translation>
    </message>
    <message>
        <source>Goed zo! Je antwoord is juist. Probeer de volgende oefening eens.</source>
        <extracomment>Said aloud after a right answer.</extracomment>
        <translation>Gut gemacht! Deine Antwort ist richtig. Probier mal die nächste Aufgabe.</translation>
    </message>
    <message>
        <source>Oei, dat is niet juist. %1 is %2. Probeer de volgende oefening eens.</source>
        <extracomment>Said aloud after a wrong answer. %1 is the sum in words with a capital (&quot;Drie plus vier&quot;), %2 the right answer in words (&quot;zeven&quot;).</extracomment>
        <translation>Oje, das ist nicht richtig. %1 ist %2. Probier mal die nächste Aufgabe.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefening gemaakt, en je hebt %2 punt.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (one) in words, %2 the number of points (one) in words.</extracomment>
        <translation>Ende der Aufgaben! So viele Aufgaben hast du gerechnet: %1. Und so viele Punkte hast du: %2.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefening gemaakt, en je hebt %2 punten.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (one) in words, %2 the number of points (not one) in words.</extracomment>
        <translation>Ende der Aufgaben! So viele Aufgaben hast du gerechnet: %1. Und du hast %2 Punkte.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefeningen gemaakt, en je hebt %2 punt.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (not one) in words, %2 the number of points (one) in words.</extracomment>
        <translation>Ende der Aufgaben! Du hast %1 Aufgaben gerechnet. Und so viele Punkte hast du: %2.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefeningen gemaakt, en je hebt %2 punten.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (not one) in words, %2 the number of points (not one) in words.</extracomment>
        <translation>Ende der Aufgaben! Du hast %1 Aufgaben gerechnet, und du hast %2 Punkte.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Said aloud for a cell of the child&apos;s map: %1 the sum in words (&quot;drie plus vier&quot;), %2 the state of that sum (&quot;goed&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hallo! Hoe heet je? Tik je naam in, en druk dan op Enter.</source>
        <extracomment>Said aloud at the start: the child types a name in the box below.</extracomment>
        <translation>Hallo! Wie heißt du? Tippe deinen Namen ein und drück dann auf Enter.</translation>
    </message>
    <message>
        <source>Wil je de tien hoogste scores zien? Ja of nee?</source>
        <extracomment>Said aloud at the end: the box below has the buttons Yes and No.</extracomment>
        <translation>Willst du die zehn besten Ergebnisse sehen? Ja oder nein?</translation>
    </message>
    <message>
        <source>Bedankt, %1! Tot een volgende keer!</source>
        <extracomment>Said aloud when the program closes; %1 is the player&apos;s name.</extracomment>
        <translation>Danke, %1! Bis zum nächsten Mal!</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>Hond</source>
        <extracomment>Spoken name of the farewell&apos;s picture: a dog.</extracomment>
        <translation>Hund</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <extracomment>The farewell&apos;s greeting; the player&apos;s name follows on its right.</extracomment>
        <translation>Danke,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>The farewell&apos;s words, wrapped in a narrow label: the runs of spaces push each sentence onto a line of its own.</extracomment>
        <translation>Hat es dir gefallen?                          Schön!                                        Danke für deine Mühe und ...              bis zum nächsten Mal!</translation>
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
        <translation>   KORAND - Ihr Partner für Lernsoftware</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <extracomment>Label before the maker&apos;s mail address.</extracomment>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Website : </source>
        <extracomment>Label before the maker&apos;s web address.</extracomment>
        <translation>Website: </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <extracomment>Heading above the agreement.</extracomment>
        <translation>NUTZUNGSVEREINBARUNG</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <extracomment>The button back to the board; &amp; marks the access key. It wraps over two lines.</extracomment>
        <translation>Ich habe die Vereinbarung gelesen und bin &amp;einverstanden</translation>
    </message>
    <message>
        <source>Logo van KORAND</source>
        <translation>Logo von KORAND</translation>
    </message>
    <message>
        <source>Overeenkomst</source>
        <extracomment>Spoken name of the box with the agreement&apos;s text.</extracomment>
        <translation>Vereinbarung</translation>
    </message>
    <message>
        <source>Schuifbalk van de overeenkomst</source>
        <translation>Bildlaufleiste der Vereinbarung</translation>
    </message>
    <message>
        <source>Handje</source>
        <extracomment>Spoken name of the small hand picture that the cursor takes over the links.</extracomment>
        <translation>Händchen</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Uitleg bij TARVIK</source>
        <extracomment>Spoken name of the scrolling help text.</extracomment>
        <translation>Anleitung zu TARVIK</translation>
    </message>
    <message>
        <source>Uitleg, achter de schermen</source>
        <extracomment>Spoken name of a hidden picture the help text is drawn in before it is shown.</extracomment>
        <translation>Anleitung, hinter den Kulissen</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the help window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <extracomment>Title of the help window; %1 is the program&apos;s name.</extracomment>
        <translation>  ANLEITUNG  zu  %1.</translation>
    </message>
</context>
<context>
    <name>frmIntro</name>
    <message>
        <source>TARVIK, versie 1.0</source>
        <extracomment>Spoken name of the splash&apos;s frame: the program&apos;s name and its version.</extracomment>
        <translation>TARVIK, Version 1.0</translation>
    </message>
    <message>
        <source>Logo van KORAND</source>
        <translation>Logo von KORAND</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source> Dit programma is &quot;FREEWARE&quot;.</source>
        <translation> Dieses Programm ist „FREEWARE“.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KORAND&quot; VOOR MEER UITLEG.</source>
        <extracomment>&quot;INFO KORAND&quot; names the first icon of the board&apos;s icon bar (its tooltip reads &quot;Over KORAND&quot;).</extracomment>
        <translation>KLICKE IM NÄCHSTEN BILDSCHIRM IM MENÜ AUF DEN KNOPF „INFO KORAND“ FÜR MEHR INFOS.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Mit Dank an: All Internet Community - ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum %1 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name question. %1 is the longest name allowed, in characters. &apos;HELP&apos; names the help icon of the board (its tooltip reads &quot;HELP : Uitleg&quot;). Keep the line breaks.</extracomment>
        <translation>Tippe bitte deinen Namen ein. (höchstens %1 Zeichen)<byte value="xd"/>
<byte value="xd"/>
Benutze in diesem Bildschirm den Knopf „HILFE“<byte value="xd"/>
für eine kleine Anleitung zu diesem Programm.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <extracomment>Title of the name question.</extracomment>
        <translation>DEIN NAME IST ...</translation>
    </message>
</context>
<context>
    <name>frmMuziek</name>
    <message>
        <source>MUZIEK</source>
        <extracomment>Title of the hidden window that plays the music.</extracomment>
        <translation>MUSIK</translation>
    </message>
    <message>
        <source>Nummer van de gekozen muziek</source>
        <translation>Nummer der gewählten Musik</translation>
    </message>
    <message>
        <source>Nummer van de muziek</source>
        <translation>Nummer der Musik</translation>
    </message>
    <message>
        <source>Muziekprent</source>
        <translation>Musikbild</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>DE TOP 10</source>
        <extracomment>Spoken name of the box around the list of the ten best scores.</extracomment>
        <translation>DIE TOP 10</translation>
    </message>
    <message>
        <source>De 10 hoogste scores</source>
        <translation>Die 10 besten Ergebnisse</translation>
    </message>
    <message>
        <source>Gebruikers, S = Score, N = Niveau</source>
        <extracomment>Spoken description of the list&apos;s columns: the players, S the score, N the level (the kind of exercise). Use the same letters as the column headings.</extracomment>
        <translation>Spieler, P = Punkte, S = Stufe</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <extracomment>Heading of the column of players&apos; names.</extracomment>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Heading of the score column: one letter, the first of &quot;Score&quot;.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>Heading of the level column (the kind of exercise): one letter, the first of &quot;Niveau&quot;.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>S = Score</source>
        <extracomment>The legend of the score column&apos;s letter.</extracomment>
        <translation>P = Punkte</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <extracomment>The legend of the level column&apos;s letter.</extracomment>
        <translation>S = Stufe</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the top 10.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <extracomment>Title of the top 10; %1 is the program&apos;s name.</extracomment>
        <translation>  %1  -  DIE TOP 10.</translation>
    </message>
</context>
<context>
    <name>frmTarvik</name>
    <message>
        <source>Rol ze !</source>
        <extracomment>The button that rolls the dice; keep it short.</extracomment>
        <translation>Würfeln!</translation>
    </message>
    <message>
        <source>Vak %1 van rij %2</source>
        <extracomment>Spoken name of a cell of the table: %1 is its column (1-5), %2 its row (1-6).</extracomment>
        <translation>Feld %1 in Reihe %2</translation>
    </message>
    <message>
        <source>Antwoordvak</source>
        <translation>Antwortfeld</translation>
    </message>
    <message>
        <source>Dobbelsteen van kolom %1</source>
        <extracomment>%1 is the column&apos;s number (1-5).</extracomment>
        <translation>Würfel in Spalte %1</translation>
    </message>
    <message>
        <source>Dobbelsteen van rij %1</source>
        <translation>Würfel in Reihe %1</translation>
    </message>
    <message>
        <source>Lijn onder de bovenste dobbelstenen</source>
        <translation>Linie unter den oberen Würfeln</translation>
    </message>
    <message>
        <source>Lijn naast de linker dobbelstenen</source>
        <translation>Linie neben den linken Würfeln</translation>
    </message>
    <message>
        <source>Rand van het speelveld</source>
        <translation>Rand des Spielfelds</translation>
    </message>
    <message>
        <source>Klik op de blauwe knop.</source>
        <translation>Klicke auf den blauen Knopf.</translation>
    </message>
    <message>
        <source>Beloningsprent</source>
        <extracomment>Spoken name of the reward picture beside the table.</extracomment>
        <translation>Belohnungsbild</translation>
    </message>
    <message>
        <source>Bewegende dobbelsteen</source>
        <translation>Rollender Würfel</translation>
    </message>
    <message>
        <source>Goed of fout</source>
        <extracomment>Spoken name of the picture that shows whether the last answer was right.</extracomment>
        <translation>Richtig oder falsch</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <extracomment>Label before the score (a number follows on its right); keep it short.</extracomment>
        <translation>Deine Punkte:</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <extracomment>Label before the number of exercises done; keep it short.</extracomment>
        <translation>Aufgabe:</translation>
    </message>
    <message>
        <source>Nog eens</source>
        <extracomment>The button that starts a new game; keep it short.</extracomment>
        <translation>Noch mal</translation>
    </message>
    <message>
        <source>Knoppenbalk</source>
        <extracomment>Spoken name of the bar that holds the icons.</extracomment>
        <translation>Knopfleiste</translation>
    </message>
    <message>
        <source>Over KORAND</source>
        <translation>Über KORAND</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIK: an / aus</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>HINTERGRUNDMUSIK: such dir was aus</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HILFE: So geht&apos;s</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>Wat kan ik al?</source>
        <extracomment>The icon of the child&apos;s map of the sums it knows.</extracomment>
        <translation>Was kann ich schon?</translation>
    </message>
    <message>
        <source>Zeg het nog eens</source>
        <translation>Sag es noch mal</translation>
    </message>
    <message>
        <source>Goed</source>
        <extracomment>Spoken name of the picture of a right answer.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Fout</source>
        <extracomment>Spoken name of the picture of a wrong answer.</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Tik je antwoord in : </source>
        <extracomment>Title of the small frame where the answer is typed.</extracomment>
        <translation>Tippe deine Antwort ein: </translation>
    </message>
    <message>
        <source>Je antwoord</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Tik je antwoord in</source>
        <translation>Tippe deine Antwort ein</translation>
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
            <numerusform>%n Auge</numerusform>
            <numerusform>%n Augen</numerusform>
        </translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <extracomment>The closing question: Yes shows the top 10, No says goodbye.</extracomment>
        <translation>Willst du die 10 besten Ergebnisse sehen?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <extracomment>Title of the closing question; %1 is the program&apos;s name.</extracomment>
        <translation>ENDE von %1.</translation>
    </message>
    <message>
        <source>Je hebt het antwoord JUIST ingetikt.<byte value="xd"/>
<byte value="xd"/>
Probeer de volgende oefening eens.</source>
        <extracomment>The message after a right answer. Keep the line breaks.</extracomment>
        <translation>Deine Antwort ist RICHTIG.<byte value="xd"/>
<byte value="xd"/>
Probier mal die nächste Aufgabe.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <extracomment>Title of the message after a right answer.</extracomment>
        <translation>PRIMA!</translation>
    </message>
    <message>
        <source>Je hebt het antwoord NIET JUIST ingetikt.<byte value="xd"/>
<byte value="xd"/>
Het antwoord op  %1 %2 %3  is  %4  .<byte value="xd"/>
<byte value="xd"/>
Probeer de volgende oefening eens.</source>
        <extracomment>The message after a wrong answer: the exercise is %1 %2 %3 (%2 is &quot;+&quot; or &quot;x&quot;), %4 is the right answer. Keep the line breaks and the double spaces around the sum.</extracomment>
        <translation>Deine Antwort ist NICHT RICHTIG.<byte value="xd"/>
<byte value="xd"/>
Die Antwort auf  %1 %2 %3  ist  %4.<byte value="xd"/>
<byte value="xd"/>
Probier mal die nächste Aufgabe.</translation>
    </message>
    <message>
        <source>OEPS ! FOUT !</source>
        <extracomment>Title of the message after a wrong answer.</extracomment>
        <translation>HOPPLA! FALSCH!</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.<byte value="xd"/>
<byte value="xd"/>
Klik op &apos;Nog eens&apos; of sluit af.</source>
        <extracomment>The message at the end of a game: %1 is the number of exercises of the game (10, 20, 30 or 50). &apos;Nog eens&apos; names the board&apos;s button that starts a new game. Keep the line breaks.</extracomment>
        <translation>Du hast %1 Aufgaben gerechnet.<byte value="xd"/>
<byte value="xd"/>
Klicke auf „Noch mal“ oder hör auf.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <extracomment>Title of the message at the end of a game.</extracomment>
        <translation>ENDE DER AUFGABEN!</translation>
    </message>
</context>
</TS>
