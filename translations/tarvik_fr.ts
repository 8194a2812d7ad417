<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>App</name>
    <message>
        <source>De 10 hoogste scores kunnen niet bewaard worden in het bestand<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <extracomment>A box over the game; %1 is the path of the top 10 file.</extracomment>
        <translation>Les 10 meilleurs scores ne peuvent pas être enregistrés dans le fichier<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
La partie continue normalement.</translation>
    </message>
    <message>
        <source>Je keuze kan niet bewaard worden in het bestand<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <extracomment>A box over the game when a choice on the map cannot be saved; %1 is the settings file.</extracomment>
        <translation>Ton choix ne peut pas être enregistré dans le fichier<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
La partie continue normalement.</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Pour les parents et les enseignants</translation>
    </message>
</context>
<context>
    <name>ClassServer</name>
    <message>
        <source>De klasdatabase %1 laat TARVIK niet binnen. Vraag de beheerder om dat na te kijken. TARVIK bewaart de antwoorden op deze computer. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>La base de données de la classe %1 refuse l&apos;accès à TARVIK. Demandez à l&apos;administrateur de vérifier cela. TARVIK garde les réponses sur cet ordinateur. On peut continuer à jouer normalement.</translation>
    </message>
    <message>
        <source>De klasdatabase %1 is niet bereikbaar. TARVIK bewaart de antwoorden op deze computer en stuurt ze later. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>La base de données de la classe %1 est injoignable. TARVIK garde les réponses sur cet ordinateur et les enverra plus tard. On peut continuer à jouer normalement.</translation>
    </message>
</context>
<context>
    <name>ClassStatus</name>
    <message>
        <source>Er is iets voor een volwassene: kijk bij Voor ouders en leerkrachten.</source>
        <extracomment>A quiet note for a screen reader on the game&apos;s map icon. &quot;Voor ouders en leerkrachten&quot; is the name of the view for grown-ups (the same words as its button).</extracomment>
        <translation>Il y a un message pour un adulte&#xa0;: voir «&#xa0;Pour les parents et les enseignants&#xa0;».</translation>
    </message>
    <message>
        <source>Er wachten antwoorden om naar de klas te gaan.</source>
        <translation>Des réponses attendent d&apos;être envoyées à la classe.</translation>
    </message>
    <message>
        <source>Er wacht 1 antwoord op deze computer om naar de klasdatabase %1 te gaan.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>1 réponse attend sur cet ordinateur d&apos;être envoyée à la base de données de la classe %1.</translation>
    </message>
    <message>
        <source>Er wachten %1 antwoorden op deze computer om naar de klasdatabase %2 te gaan.</source>
        <extracomment>%1 is how many answers (2 or more), %2 the class database&apos;s address, host:port/database.</extracomment>
        <translation>%1 réponses attendent sur cet ordinateur d&apos;être envoyées à la base de données de la classe %2.</translation>
    </message>
    <message>
        <source>1 antwoord is door de klasdatabase geweigerd; het staat apart op deze computer.</source>
        <translation>1 réponse a été refusée par la base de données de la classe&#xa0;; elle est mise à part sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 antwoorden zijn door de klasdatabase geweigerd; ze staan apart op deze computer.</source>
        <extracomment>%1 is how many answers, 2 or more.</extracomment>
        <translation>%1 réponses ont été refusées par la base de données de la classe&#xa0;; elles sont mises à part sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>Goed (%)</source>
        <extracomment>The chart&apos;s legend: the share of right answers, in percent.</extracomment>
        <translation>Justes (%)</translation>
    </message>
    <message>
        <source>Tijd per som (s, mediaan)</source>
        <extracomment>The chart&apos;s legend: the median time of an answer, in seconds.</extracomment>
        <translation>Temps par calcul (s, médiane)</translation>
    </message>
    <message>
        <source>goed (%)</source>
        <extracomment>The title of the chart&apos;s left axis: the share of right answers, in percent.</extracomment>
        <translation>justes (%)</translation>
    </message>
    <message>
        <source>tijd (s)</source>
        <extracomment>The title of the chart&apos;s right axis: the median time of an answer, in seconds.</extracomment>
        <translation>temps (s)</translation>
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
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <extracomment>Title of the message that a file is missing.</extracomment>
        <translation>OUPS&#xa0;! UNE ERREUR&#xa0;!</translation>
    </message>
</context>
<context>
    <name>GrownUpsGate</name>
    <message>
        <source>Dit deel van TARVIK is voor ouders en leerkrachten.<byte value="xd"/>
<byte value="xd"/>
Typ dit getal in cijfers: %1</source>
        <extracomment>The question before the view for grown-ups. %1 is a number from 101 to 999 written in words, to be typed in digits.</extracomment>
        <translation>Cette partie de TARVIK est pour les parents et les enseignants.<byte value="xd"/>
<byte value="xd"/>
Tapez ce nombre en chiffres&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GrownUpsView</name>
    <message>
        <source>%1: %2 van %3 fout, %4</source>
        <extracomment>A line of the hardest sums: %1 the sum (&quot;3 x 4&quot;), %2 how many answers were wrong, %3 how many answers there were, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1&#xa0;: %2 sur %3 faux, %4</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Pour les parents et les enseignants</translation>
    </message>
    <message>
        <source>Spe&amp;lers</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Jou&amp;eurs</translation>
    </message>
    <message>
        <source>Spelers</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Kies een speler om zijn of haar sommen te zien</source>
        <translation>Choisissez un joueur pour voir ses calculs</translation>
    </message>
    <message>
        <source>Speel&amp;dagen</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Jours de jeu</translation>
    </message>
    <message>
        <source>Speeldagen</source>
        <translation>Jours de jeu</translation>
    </message>
    <message>
        <source>De dagen waarop de speler speelde, met het aantal sommen, hoeveel goed en de tijd</source>
        <translation>Les jours où l&apos;enfant a joué, avec le nombre de calculs, la part de réponses justes et le temps</translation>
    </message>
    <message>
        <source>&amp;Plussommen (+)</source>
        <extracomment>&amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Additions (+)</translation>
    </message>
    <message>
        <source>&amp;Keersommen (x)</source>
        <extracomment>&amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Multiplications (x)</translation>
    </message>
    <message>
        <source>Plussommen</source>
        <extracomment>The radio button&apos;s name for a screen reader: addition sums.</extracomment>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Keersommen</source>
        <extracomment>The radio button&apos;s name for a screen reader: multiplication sums.</extracomment>
        <translation>Multiplications</translation>
    </message>
    <message>
        <source>De grafiek kan niet getoond worden. De cijfers van elke dag staan in de lijst Speeldagen.</source>
        <extracomment>&quot;Speeldagen&quot; is the heading of the list of days.</extracomment>
        <translation>Le graphique ne peut pas être affiché. Les chiffres de chaque jour sont dans la liste «&#xa0;Jours de jeu&#xa0;».</translation>
    </message>
    <message>
        <source>Grafiek: goed en tijd per dag</source>
        <translation>Graphique&#xa0;: justes et temps par jour</translation>
    </message>
    <message>
        <source>Dezelfde cijfers staan in de lijst Speeldagen</source>
        <extracomment>&quot;Speeldagen&quot; is the heading of the list of days.</extracomment>
        <translation>Les mêmes chiffres sont dans la liste «&#xa0;Jours de jeu&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Moeilijkste sommen van de laatste 30 dagen</source>
        <extracomment>A list&apos;s heading; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Calculs les plus difficiles des 30 derniers jours</translation>
    </message>
    <message>
        <source>Moeilijkste sommen van de laatste 30 dagen</source>
        <translation>Calculs les plus difficiles des 30 derniers jours</translation>
    </message>
    <message>
        <source>Eerst de vaakst foute, dan de traagste</source>
        <translation>D&apos;abord les plus souvent faux, puis les plus lents</translation>
    </message>
    <message>
        <source>Wat TARVIK bijhoudt, staat op deze computer en in de klasdatabase %1. Hier staan alle spelers van de klas.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Ce que TARVIK enregistre se trouve sur cet ordinateur et dans la base de données de la classe %1. Vous voyez ici tous les joueurs de la classe.</translation>
    </message>
    <message>
        <source>Wat TARVIK bijhoudt, staat op deze computer en gaat naar de klasdatabase %1. Hier staan alleen de spelers van deze computer: de hele klas ziet alleen de leerkracht.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Ce que TARVIK enregistre se trouve sur cet ordinateur et part vers la base de données de la classe %1. Vous voyez ici seulement les joueurs de cet ordinateur&#xa0;: seul l&apos;enseignant voit toute la classe.</translation>
    </message>
    <message>
        <source>Alles wat TARVIK bijhoudt, blijft op deze computer. Er gaat niets naar internet.</source>
        <translation>Tout ce que TARVIK enregistre reste sur cet ordinateur. Rien n&apos;est envoyé sur Internet.</translation>
    </message>
    <message>
        <source>&amp;Bewaar als CSV...</source>
        <extracomment>A button; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Enre&amp;gistrer en CSV...</translation>
    </message>
    <message>
        <source>Bewaar als CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Bewaart alle antwoorden van de speler in een bestand</source>
        <translation>Enregistre toutes les réponses du joueur dans un fichier</translation>
    </message>
    <message>
        <source>&amp;Wis deze speler</source>
        <extracomment>A button; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>E&amp;ffacer ce joueur</translation>
    </message>
    <message>
        <source>Wis deze speler</source>
        <translation>Effacer ce joueur</translation>
    </message>
    <message>
        <source>Wist alles wat TARVIK van de speler heeft bijgehouden</source>
        <translation>Efface tout ce que TARVIK a enregistré pour ce joueur</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <extracomment>Closes the window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Voorlezen</source>
        <extracomment>A switch: the game reads its sums and messages aloud.</extracomment>
        <translation>&amp;Lire à voix haute</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>TARVIK leest de sommen en de berichten voor, voor kinderen die nog niet lezen</source>
        <translation>TARVIK lit à voix haute les calculs et les messages, pour les enfants qui ne savent pas encore lire</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>How a day is written in the list of days (a QDate format: d day, MMM short month, yyyy year).</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>%1: geen keersommen</source>
        <extracomment>A line of the list of days: %1 the date, on which the player made no sums of this kind.</extracomment>
        <translation>%1&#xa0;: aucune multiplication</translation>
    </message>
    <message>
        <source>%1: geen plussommen</source>
        <extracomment>A line of the list of days: %1 the date, on which the player made no sums of this kind.</extracomment>
        <translation>%1&#xa0;: aucune addition</translation>
    </message>
    <message>
        <source>%1: %2 som, %3 % goed, %4</source>
        <extracomment>A line of the list of days: %1 the date, %2 the number of sums (1), %3 the percentage right, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1&#xa0;: %2 calcul, %3&#xa0;% juste, %4</translation>
    </message>
    <message>
        <source>%1: %2 sommen, %3 % goed, %4</source>
        <extracomment>A line of the list of days: %1 the date, %2 the number of sums (2 or more), %3 the percentage right, %4 the median time (&quot;6,2 s&quot;).</extracomment>
        <translation>%1&#xa0;: %2 calculs, %3&#xa0;% justes, %4</translation>
    </message>
    <message>
        <source>Er zijn nog geen sommen bijgehouden.</source>
        <translation>Aucun calcul n&apos;a encore été enregistré.</translation>
    </message>
    <message>
        <source>%1 heeft nog geen keersommen gemaakt.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 n&apos;a encore fait aucune multiplication.</translation>
    </message>
    <message>
        <source>%1 heeft nog geen plussommen gemaakt.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 n&apos;a encore fait aucune addition.</translation>
    </message>
    <message>
        <source>Goed en tijd per dag, keersommen van %1</source>
        <extracomment>The chart&apos;s heading; %1 is the player&apos;s name.</extracomment>
        <translation>Justes et temps par jour, multiplications de %1</translation>
    </message>
    <message>
        <source>Goed en tijd per dag, plussommen van %1</source>
        <extracomment>The chart&apos;s heading; %1 is the player&apos;s name.</extracomment>
        <translation>Justes et temps par jour, additions de %1</translation>
    </message>
    <message>
        <source>Geen sommen in de laatste 30 dagen.</source>
        <translation>Aucun calcul ces 30 derniers jours.</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <extracomment>The save dialog&apos;s filter; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>In %1 houdt TARVIK alles bij. Dat bestand blijft zoals het is.<byte value="xd"/>
Kies een andere naam voor de CSV.</source>
        <extracomment>%1 is the path of the record of answers itself, which was chosen to save the CSV in.</extracomment>
        <translation>C&apos;est dans %1 que TARVIK enregistre tout. Ce fichier reste tel qu&apos;il est.<byte value="xd"/>
Choisissez un autre nom pour le fichier CSV.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan nu in %2.</source>
        <extracomment>%1 is the player&apos;s name, %2 the path of the CSV file.</extracomment>
        <translation>Les réponses de %1 sont maintenant dans %2.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 konden niet worden bewaard in %2.<byte value="xd"/>
Kies een andere map of een andere naam.</source>
        <extracomment>%1 is the player&apos;s name, %2 the path of the CSV file.</extracomment>
        <translation>Les réponses de %1 n&apos;ont pas pu être enregistrées dans %2.<byte value="xd"/>
Choisissez un autre dossier ou un autre nom.</translation>
    </message>
    <message>
        <source>Alles wat TARVIK van %1 heeft bijgehouden, wordt gewist: elke som van elke dag.<byte value="xd"/>
De andere spelers en de top 10 blijven zoals ze zijn.<byte value="xd"/>
<byte value="xd"/>
Wil je %1 echt wissen?</source>
        <extracomment>%1 is the player&apos;s name (twice).</extracomment>
        <translation>Tout ce que TARVIK a enregistré pour %1 sera effacé&#xa0;: chaque calcul de chaque jour.<byte value="xd"/>
Les autres joueurs et le top 10 restent tels qu&apos;ils sont.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous vraiment effacer %1&#xa0;?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Ook uit 1 beschadigde kopie van het bestand op deze computer.</source>
        <extracomment>Added on a line of its own after the message that a player was erased.</extracomment>
        <translation><byte value="xd"/>
Aussi dans 1 copie abîmée du fichier sur cet ordinateur.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Ook uit %1 beschadigde kopieën van het bestand op deze computer.</source>
        <extracomment>Added on a line of its own after the message that a player was erased; %1 is how many copies, 2 or more.</extracomment>
        <translation><byte value="xd"/>
Aussi dans %1 copies abîmées du fichier sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Er is niets gewist. In de klasdatabase %1 mag alleen de leerkracht wissen.</source>
        <extracomment>%1 is the class database&apos;s address, host:port/database.</extracomment>
        <translation>Rien n&apos;a été effacé. Dans la base de données de la classe %1, seul l&apos;enseignant peut effacer.</translation>
    </message>
    <message>
        <source>Er is niets gewist. De klasdatabase %1 kon %2 niet wissen; probeer het later nog eens.</source>
        <extracomment>%1 is the class database&apos;s address, %2 the player&apos;s name.</extracomment>
        <translation>Rien n&apos;a été effacé. La base de données de la classe %1 n&apos;a pas pu effacer %2&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 is gewist: in de klasdatabase %2 en op deze computer.</source>
        <extracomment>%1 is the player&apos;s name, %2 the class database&apos;s address.</extracomment>
        <translation>Les données de %1 sont effacées&#xa0;: dans la base de données de la classe %2 et sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 is gewist in de klasdatabase %2, maar niet op deze computer: het bestand %3 kon niet worden veranderd. Probeer het nog eens.</source>
        <extracomment>%1 is the player&apos;s name, %2 the class database&apos;s address, %3 the path of the record of answers.</extracomment>
        <translation>Les données de %1 sont effacées dans la base de données de la classe %2, mais pas sur cet ordinateur&#xa0;: le fichier %3 n&apos;a pas pu être modifié. Réessayez.</translation>
    </message>
    <message>
        <source>%1 is gewist op deze computer.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Les données de %1 sont effacées sur cet ordinateur.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
In de klasdatabase %1 kan alleen de leerkracht %2 wissen.</source>
        <extracomment>Added on a line of its own; %1 is the class database&apos;s address, %2 the player&apos;s name.</extracomment>
        <translation><byte value="xd"/>
Dans la base de données de la classe %1, seul l&apos;enseignant peut effacer %2.</translation>
    </message>
    <message>
        <source>Het wissen van %1 is niet gelukt. Er is niets gewist.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>L&apos;effacement de %1 n&apos;a pas réussi. Rien n&apos;a été effacé.</translation>
    </message>
</context>
<context>
    <name>Korand</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KORAND.</source>
        <translation>Une remarque, une petite question, ... pour KORAND.</translation>
    </message>
</context>
<context>
    <name>MusicChoice</name>
    <message>
        <source> Kies de muziek :</source>
        <extracomment>Title of the frame with the choice of background music.</extracomment>
        <translation> Ta musique :</translation>
    </message>
    <message>
        <source>even dansen ?</source>
        <extracomment>The names of the tunes to choose from, on small buttons: keep them short.</extracomment>
        <translation>on danse&#xa0;?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Air irlandais 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>symphonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Air irlandais 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>la pluie</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Air irlandais 3</translation>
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
        <translation>Ce contrat régit le téléchargement de données depuis ces sites web et l&apos;utilisation des adresses e-mail qui y figurent.</translation>
    </message>
    <message>
        <source>Wie software of andere bestanden van de websites van KORAND ophaalt of een van de vermelde adressen gebruikt, valt eronder.</source>
        <translation>Toute personne qui télécharge des logiciels ou d&apos;autres fichiers depuis les sites web de KORAND, ou qui utilise l&apos;une des adresses mentionnées, y est soumise.</translation>
    </message>
    <message>
        <source>Lees ze daarom goed door voordat u iets downloadt, installeert of een bericht verstuurt.</source>
        <translation>Lisez-le donc attentivement avant de télécharger ou d&apos;installer quoi que ce soit, ou d&apos;envoyer un message.</translation>
    </message>
    <message>
        <source>KORAND is de naam waaronder een kleine, onafhankelijke groep ontwikkelaars educatieve programma&apos;s maakt voor kinderen, ouders en scholen.</source>
        <translation>KORAND est le nom sous lequel un petit groupe indépendant de développeurs crée des programmes éducatifs pour les enfants, les parents et les écoles.</translation>
    </message>
    <message>
        <source>Waar in deze tekst KORAND staat, wordt die groep bedoeld, samen met iedereen die in haar opdracht aan de programma&apos;s en de websites meewerkt.</source>
        <translation>Partout où ce texte mentionne KORAND, il désigne ce groupe, ainsi que toute personne qui, à sa demande, participe aux programmes et aux sites web.</translation>
    </message>
    <message>
        <source>Er staat geen winstgevend bedrijf achter: de programma&apos;s ontstaan uit de wens om kinderen met plezier te laten leren.</source>
        <translation>Il n&apos;y a derrière lui aucune entreprise à but lucratif&#xa0;: les programmes naissent du souhait de permettre aux enfants d&apos;apprendre avec plaisir.</translation>
    </message>
    <message>
        <source>Onder &quot;software&quot; verstaan we in deze overeenkomst elk programma dat u via de websites verkrijgt, met alles wat erbij hoort.</source>
        <translation>Dans le présent contrat, nous entendons par «&#xa0;logiciel&#xa0;» tout programme que vous obtenez par les sites web, avec tout ce qui en fait partie.</translation>
    </message>
    <message>
        <source>Dat omvat de programmabestanden zelf en de afbeeldingen, geluiden, muziekstukken, helpteksten en gegevensbestanden die het programma gebruikt.</source>
        <translation>Cela comprend les fichiers du programme eux-mêmes ainsi que les images, les sons, les morceaux de musique, les textes d&apos;aide et les fichiers de données que le programme utilise.</translation>
    </message>
    <message>
        <source>Ook de handleidingen, de installatiebestanden en latere verbeteringen of nieuwe versies die KORAND ter beschikking stelt, vallen eronder.</source>
        <translation>Les manuels, les fichiers d&apos;installation ainsi que les améliorations ultérieures ou les nouvelles versions que KORAND met à disposition en font également partie.</translation>
    </message>
    <message>
        <source>Een kopie op een diskette, een cd-rom, een USB-stick of een andere drager geldt als dezelfde software.</source>
        <translation>Une copie sur une disquette, un CD-ROM, une clé USB ou tout autre support est considérée comme le même logiciel.</translation>
    </message>
    <message>
        <source>U mag de software gebruiken op zoveel computers als u wilt, thuis, op school of in een vereniging, zonder daarvoor iets te betalen.</source>
        <translation>Vous pouvez utiliser le logiciel sur autant d&apos;ordinateurs que vous le souhaitez, à la maison, à l&apos;école ou dans une association, sans rien payer pour cela.</translation>
    </message>
    <message>
        <source>De software geldt als &quot;in gebruik&quot; zodra ze in het werkgeheugen van een computer is geladen of op een vaste schijf is geïnstalleerd.</source>
        <translation>Le logiciel est considéré comme «&#xa0;utilisé&#xa0;» dès qu&apos;il est chargé dans la mémoire vive d&apos;un ordinateur ou installé sur un disque dur.</translation>
    </message>
    <message>
        <source>Een programma dat alleen als bestand op een server staat om anderen het te laten downloaden, geldt niet als in gebruik.</source>
        <translation>Un programme qui se trouve uniquement sous forme de fichier sur un serveur, afin que d&apos;autres puissent le télécharger, n&apos;est pas considéré comme utilisé.</translation>
    </message>
    <message>
        <source>Het recht op gebruik geldt voor onbepaalde tijd, zolang u de voorwaarden van deze overeenkomst naleeft.</source>
        <translation>Le droit d&apos;utilisation est accordé pour une durée indéterminée, tant que vous respectez les conditions du présent contrat.</translation>
    </message>
    <message>
        <source>Wie de voorwaarden niet naleeft, verliest dit recht en moet alle kopieën van de software van zijn computers verwijderen.</source>
        <translation>Quiconque ne respecte pas les conditions perd ce droit et doit supprimer de ses ordinateurs toutes les copies du logiciel.</translation>
    </message>
    <message>
        <source>De software en alle onderdelen ervan zijn het intellectuele eigendom van KORAND en worden beschermd door het auteursrecht.</source>
        <translation>Le logiciel et tous ses éléments sont la propriété intellectuelle de KORAND et sont protégés par le droit d&apos;auteur.</translation>
    </message>
    <message>
        <source>Door het downloaden of gebruiken verkrijgt u geen eigendomsrecht, alleen het recht op gebruik dat hierboven is beschreven.</source>
        <translation>Le téléchargement ou l&apos;utilisation ne vous confère aucun droit de propriété, seulement le droit d&apos;utilisation décrit ci-dessus.</translation>
    </message>
    <message>
        <source>KORAND geeft de software uit als freeware: u mag ze vrij kopiëren en gratis doorgeven aan vrienden, familie, leerlingen of collega&apos;s.</source>
        <translation>KORAND publie le logiciel en tant que freeware&#xa0;: vous pouvez le copier librement et le transmettre gratuitement à des amis, à votre famille, à des élèves ou à des collègues.</translation>
    </message>
    <message>
        <source>Geef de software daarbij altijd volledig en ongewijzigd door, met deze overeenkomst erbij, zodat ook de ontvanger weet waar hij aan toe is.</source>
        <translation>Transmettez alors toujours le logiciel complet et sans modification, accompagné du présent contrat, afin que le destinataire sache lui aussi à quoi s&apos;en tenir.</translation>
    </message>
    <message>
        <source>U mag de software ook gratis aanbieden op een eigen website, op voorwaarde dat de naam van de maker vermeld blijft.</source>
        <translation>Vous pouvez aussi proposer le logiciel gratuitement sur votre propre site web, à condition que le nom de son auteur reste mentionné.</translation>
    </message>
    <message>
        <source>Het is niet toegestaan de software of een deel ervan te verkopen, te verhuren of te verpachten, ook niet als onderdeel van een ander product.</source>
        <translation>Il est interdit de vendre, de louer ou de donner à bail le logiciel ou une partie de celui-ci, même en tant qu&apos;élément d&apos;un autre produit.</translation>
    </message>
    <message>
        <source>Bibliotheken, mediatheken en uitleendiensten mogen de software niet uitlenen zonder de voorafgaande schriftelijke toestemming van KORAND.</source>
        <translation>Les bibliothèques, les médiathèques et les services de prêt ne peuvent pas prêter le logiciel sans l&apos;autorisation écrite préalable de KORAND.</translation>
    </message>
    <message>
        <source>De software wordt aangeboden zoals ze is, zonder enige garantie, uitdrukkelijk of stilzwijgend, over haar werking of geschiktheid voor een bepaald doel.</source>
        <translation>Le logiciel est fourni tel quel, sans aucune garantie, expresse ou tacite, quant à son fonctionnement ou à son adéquation à un usage particulier.</translation>
    </message>
    <message>
        <source>De maker is niet aansprakelijk voor schade, rechtstreeks of onrechtstreeks, door het gebruik of het niet kunnen gebruiken van de software.</source>
        <translation>L&apos;auteur n&apos;est pas responsable des dommages, directs ou indirects, résultant de l&apos;utilisation ou de l&apos;impossibilité d&apos;utiliser le logiciel.</translation>
    </message>
    <message>
        <source>Dat geldt ook voor verlies van gegevens, voor storingen aan andere programma&apos;s en voor financiële schade van welke aard ook.</source>
        <translation>Cela vaut aussi pour la perte de données, pour les perturbations d&apos;autres programmes et pour les dommages financiers de quelque nature que ce soit.</translation>
    </message>
    <message>
        <source>U mag de software aanpassen of vertalen, maar dat gebeurt volledig op eigen risico en niet onder de naam van de maker.</source>
        <translation>Vous pouvez modifier ou traduire le logiciel, mais entièrement à vos propres risques et non sous le nom de son auteur.</translation>
    </message>
    <message>
        <source>De software is gemaakt voor gewone pc&apos;s met een muis, een toetsenbord en bij voorkeur een geluidskaart met luidsprekers.</source>
        <translation>Le logiciel est conçu pour des PC ordinaires équipés d&apos;une souris, d&apos;un clavier et, de préférence, d&apos;une carte son avec des haut-parleurs.</translation>
    </message>
    <message>
        <source>Op oudere of zeer trage computers kan een programma trager werken, en zonder geluidskaart blijven de geluiden en de muziek achterwege.</source>
        <translation>Sur des ordinateurs plus anciens ou très lents, un programme peut fonctionner plus lentement, et sans carte son, il n&apos;y a ni sons ni musique.</translation>
    </message>
    <message>
        <source>Hebt u een vraag, een probleem of een idee voor een verbetering, stuur dan een e-mail naar KORAND via het adres bovenaan dit scherm.</source>
        <translation>Si vous avez une question, un problème ou une idée d&apos;amélioration, envoyez un e-mail à KORAND à l&apos;adresse indiquée en haut de cet écran.</translation>
    </message>
    <message>
        <source>Wij lezen elk bericht, maar we kunnen niet beloven dat elke vraag binnen een bepaalde termijn een antwoord krijgt.</source>
        <translation>Nous lisons chaque message, mais nous ne pouvons pas promettre que chaque question recevra une réponse dans un délai déterminé.</translation>
    </message>
    <message>
        <source>Het internet is een open netwerk: gegevens die u verstuurt of ontvangt, kunnen onderweg worden onderschept, vertraagd of beschadigd.</source>
        <translation>Internet est un réseau ouvert&#xa0;: les données que vous envoyez ou recevez peuvent être interceptées, retardées ou endommagées en chemin.</translation>
    </message>
    <message>
        <source>Controleer daarom elk bestand dat u downloadt met een virusscanner, ook als het van onze websites afkomstig lijkt te zijn.</source>
        <translation>Vérifiez donc avec un antivirus chaque fichier que vous téléchargez, même s&apos;il semble provenir de nos sites web.</translation>
    </message>
    <message>
        <source>De E-mailadressen op de websites zijn uitsluitend bedoeld voor vragen en opmerkingen over de software en de werking ervan.</source>
        <translation>Les adresses e-mail figurant sur les sites web sont exclusivement destinées aux questions et aux remarques sur le logiciel et son fonctionnement.</translation>
    </message>
    <message>
        <source>Ze mogen niet dienen voor reclame, kettingbrieven of het massaal versturen van berichten.</source>
        <translation>Elles ne peuvent pas servir à la publicité, aux chaînes de lettres ni à l&apos;envoi massif de messages.</translation>
    </message>
    <message>
        <source>KORAND behoudt zich het recht voor berichten die niet aan deze regels voldoen, zonder antwoord te verwijderen.</source>
        <translation>KORAND se réserve le droit de supprimer sans réponse les messages qui ne respectent pas ces règles.</translation>
    </message>
    <message>
        <source>Door de software te downloaden, te installeren of te gebruiken, verklaart u dat u deze overeenkomst hebt gelezen en dat u ze aanvaardt.</source>
        <translation>En téléchargeant, en installant ou en utilisant le logiciel, vous déclarez avoir lu le présent contrat et l&apos;accepter.</translation>
    </message>
    <message>
        <source>Gaat u niet akkoord met een of meer bepalingen, gebruik de software dan niet en verwijder alle kopieën die u ervan hebt.</source>
        <translation>Si vous n&apos;acceptez pas une ou plusieurs de ses dispositions, n&apos;utilisez pas le logiciel et supprimez toutes les copies que vous en avez.</translation>
    </message>
    <message>
        <source>KORAND kan deze overeenkomst aanpassen; de nieuwe tekst geldt voor elke versie van de software die daarna wordt verspreid.</source>
        <translation>KORAND peut modifier le présent contrat&#xa0;; le nouveau texte s&apos;applique à chaque version du logiciel diffusée par la suite.</translation>
    </message>
    <message>
        <source>Op deze overeenkomst is het Belgische recht van toepassing.</source>
        <translation>Le présent contrat est soumis au droit belge.</translation>
    </message>
    <message>
        <source>Geschillen over deze overeenkomst worden eerst in onderling overleg besproken, voordat een rechter wordt ingeschakeld.</source>
        <translation>Les litiges relatifs au présent contrat sont d&apos;abord réglés à l&apos;amiable, avant qu&apos;un juge ne soit saisi.</translation>
    </message>
    <message>
        <source>Is een bepaling van deze overeenkomst ongeldig, dan blijven de overige bepalingen volledig van kracht.</source>
        <translation>Si une disposition du présent contrat est invalide, les autres dispositions restent pleinement en vigueur.</translation>
    </message>
    <message>
        <source>Bovendien blijft deze overeenkomst exclusief en sluit alle voorstellen via eender welke communicatie uit.</source>
        <translation>En outre, le présent contrat demeure exclusif et exclut toute proposition faite par quelque moyen de communication que ce soit.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>nieuw</source>
        <extracomment>State of a sum on the child&apos;s map: not answered yet. One short word on a small chip.</extracomment>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>oefenen</source>
        <extracomment>State of a sum on the child&apos;s map: answered wrongly of late. One short word on a small chip.</extracomment>
        <translation>à revoir</translation>
    </message>
    <message>
        <source>bijna</source>
        <extracomment>State of a sum on the child&apos;s map: nearly known. One short word on a small chip.</extracomment>
        <translation>presque</translation>
    </message>
    <message>
        <source>goed</source>
        <extracomment>State of a sum on the child&apos;s map: known (right and quick three times). One short word on a small chip.</extracomment>
        <translation>acquis</translation>
    </message>
</context>
<context>
    <name>ProgressLocation</name>
    <message>
        <source>In het bestand %1 staat een wachtwoord voor de klasdatabase. TARVIK gebruikt het niet: een wachtwoord hoort in ~/.pgpass. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf.</extracomment>
        <translation>Le fichier %1 contient un mot de passe pour la base de données de la classe. TARVIK ne l&apos;utilise pas&#xa0;: un mot de passe doit se trouver dans ~/.pgpass. Les réponses restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>In het bestand %1 staat een klasdatabase zonder gecontroleerde versleuteling (sslmode). TARVIK stuurt er niets heen: gebruik sslmode=verify-full. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf.</extracomment>
        <translation>Le fichier %1 indique une base de données de la classe sans chiffrement vérifié (sslmode). TARVIK n&apos;y envoie rien&#xa0;: utilisez sslmode=verify-full. Les réponses restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>In het bestand %1 staat bij [progress] database= geen adres dat TARVIK kan gebruiken. De antwoorden blijven op deze computer.</source>
        <extracomment>%1 is the path of the settings file tarvik.conf; &quot;[progress] database=&quot; is the setting&apos;s name in that file and stays as it is.</extracomment>
        <translation>Dans le fichier %1, [progress] database= ne donne aucune adresse que TARVIK puisse utiliser. Les réponses restent sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ProgressMap</name>
    <message>
        <source>Je kent nog geen van de %1 maalsommen.</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>Tu ne connais encore aucune des %1 multiplications.</translation>
    </message>
    <message>
        <source>Je kent nog geen van de %1 plussommen.</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>Tu ne connais encore aucune des %1 additions.</translation>
    </message>
    <message>
        <source>Je kent alle %1 maalsommen!</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>Tu connais toutes les %1 multiplications&#xa0;!</translation>
    </message>
    <message>
        <source>Je kent alle %1 plussommen!</source>
        <extracomment>Under the map of sums; %1 is how many there are (36).</extracomment>
        <translation>Tu connais toutes les %1 additions&#xa0;!</translation>
    </message>
    <message>
        <source>Je kent al %1 van de %2 maalsommen.</source>
        <extracomment>Under the map of sums; %1 is how many the child knows, %2 how many there are (36).</extracomment>
        <translation>Tu connais déjà %1 des %2 multiplications.</translation>
    </message>
    <message>
        <source>Je kent al %1 van de %2 plussommen.</source>
        <extracomment>Under the map of sums; %1 is how many the child knows, %2 how many there are (36).</extracomment>
        <translation>Tu connais déjà %1 des %2 additions.</translation>
    </message>
    <message>
        <source>Wat kan ik al?</source>
        <extracomment>The child&apos;s map of what it knows; the window&apos;s title.</extracomment>
        <translation>Qu&apos;est-ce que je sais déjà&#xa0;?</translation>
    </message>
    <message>
        <source>Plussommen</source>
        <extracomment>The heading above the grid of sums (addition) for a child; also the grid&apos;s name.</extracomment>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Maalsommen</source>
        <extracomment>The heading above the grid of products (multiplication) for a child; also the grid&apos;s name.</extracomment>
        <translation>Multiplications</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je nog niet gedaan hebt</source>
        <translation>Couleur des calculs que tu n&apos;as pas encore faits</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je nog moet oefenen</source>
        <translation>Couleur des calculs à revoir</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je bijna kent</source>
        <translation>Couleur des calculs que tu connais presque</translation>
    </message>
    <message>
        <source>Kleur van de sommen die je al goed kent</source>
        <translation>Couleur des calculs que tu connais déjà bien</translation>
    </message>
    <message>
        <source>Oefen wat nog moeilijk is</source>
        <translation>Entraîne-toi sur ce qui est difficile</translation>
    </message>
    <message>
        <source>De sommen die je nog moet oefenen komen dan vaker</source>
        <translation>Les calculs à revoir reviennent plus souvent</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <extracomment>The button on to the view for parents and teachers; the same words as that view&apos;s title.</extracomment>
        <translation>Parents et enseignants</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>Closes the window; a small button.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ga met de pijltjes langs de sommen</source>
        <extracomment>For a screen reader: the arrow keys move from sum to sum in the grid.</extracomment>
        <translation>Passe d&apos;un calcul à l&apos;autre avec les flèches</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>Het bestand %1 was kapot. TARVIK heeft het bewaard als %2 en begint een nieuw bestand. Je kunt gewoon verder spelen.</source>
        <extracomment>%1 is the path of the record of answers, %2 the path it was moved to.</extracomment>
        <translation>Le fichier %1 était abîmé. TARVIK l&apos;a gardé sous le nom %2 et commence un nouveau fichier. On peut continuer à jouer normalement.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Ja</source>
        <extracomment>The buttons of a yes-or-no question.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message box or takes what was typed.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Map:</source>
        <extracomment>The save dialog&apos;s label before the folder being looked in.</extracomment>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <extracomment>The save dialog&apos;s label before the file name.</extracomment>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Soort:</source>
        <extracomment>The save dialog&apos;s label before the kind of file (e.g. &quot;CSV files (*.csv)&quot;).</extracomment>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <extracomment>The save dialog&apos;s button that saves.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Het bestand %1 bestaat al.
Wil je het vervangen?</source>
        <extracomment>%1 is the full path of the file chosen in the save dialog.</extracomment>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SayAgain</name>
    <message>
        <source>Geen stem gevonden</source>
        <extracomment>The speaker button&apos;s name and tooltip when no voice for reading aloud was found.</extracomment>
        <translation>Aucune voix trouvée</translation>
    </message>
    <message>
        <source>Zeg het nog eens</source>
        <extracomment>The speaker button&apos;s name and tooltip: says the last sentence again.</extracomment>
        <translation>Redis-le</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>soort oefeningen ? </source>
        <extracomment>Title of the settings frame that chooses adding or multiplying.</extracomment>
        <translation>Quels calculs&#xa0;? </translation>
    </message>
    <message>
        <source>+  optellen</source>
        <extracomment>The choice of sums; keep the sign in front.</extracomment>
        <translation>+  additions</translation>
    </message>
    <message>
        <source>x  vermenigvuldigen</source>
        <extracomment>The choice of products; keep the sign in front.</extracomment>
        <translation>x  multiplications</translation>
    </message>
    <message>
        <source>hoeveel oefeningen ? </source>
        <extracomment>Title of the settings frame that chooses how many exercises a game has (10 to 50).</extracomment>
        <translation>Combien d&apos;exercices&#xa0;? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <extracomment>Title of the settings frame that switches the sounds of right and wrong answers.</extracomment>
        <translation>Sons&#xa0;?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <extracomment>The check box that switches the sounds on (checked) or off.</extracomment>
        <translation>oui/non</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the settings and applies them; a small button.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Hoeveel is %1?</source>
        <extracomment>Said aloud: the exercise as a question. %1 is the sum in words (&quot;drie plus vier&quot;).</extracomment>
        <translation>Combien font %1&#xa0;?</translation>
    </message>
    <message>
        <source>Goed zo! Je antwoord is juist. Probeer de volgende oefening eens.</source>
        <extracomment>Said aloud after a right answer.</extracomment>
        <translation>Bravo&#xa0;! Ta réponse est juste. Essaie l&apos;exercice suivant.</translation>
    </message>
    <message>
        <source>Oei, dat is niet juist. %1 is %2. Probeer de volgende oefening eens.</source>
        <extracomment>Said aloud after a wrong answer. %1 is the sum in words with a capital (&quot;Drie plus vier&quot;), %2 the right answer in words (&quot;zeven&quot;).</extracomment>
        <translation>Oups, ce n&apos;est pas juste. %1 font %2. Essaie l&apos;exercice suivant.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefening gemaakt, en je hebt %2 punt.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (one) in words, %2 the number of points (one) in words.</extracomment>
        <translation>Fin des exercices&#xa0;! Tu as fait %1 exercice, et tu as %2 point.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefening gemaakt, en je hebt %2 punten.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (one) in words, %2 the number of points (not one) in words.</extracomment>
        <translation>Fin des exercices&#xa0;! Tu as fait %1 exercice, et tu as %2 points.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefeningen gemaakt, en je hebt %2 punt.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (not one) in words, %2 the number of points (one) in words.</extracomment>
        <translation>Fin des exercices&#xa0;! Tu as fait %1 exercices, et tu as %2 point.</translation>
    </message>
    <message>
        <source>Einde van de oefening! Je hebt %1 oefeningen gemaakt, en je hebt %2 punten.</source>
        <extracomment>Said aloud at the end of a game. %1 is the number of exercises (not one) in words, %2 the number of points (not one) in words.</extracomment>
        <translation>Fin des exercices&#xa0;! Tu as fait %1 exercices, et tu as %2 points.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Said aloud for a cell of the child&apos;s map: %1 the sum in words (&quot;drie plus vier&quot;), %2 the state of that sum (&quot;goed&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Hallo! Hoe heet je? Tik je naam in, en druk dan op Enter.</source>
        <extracomment>Said aloud at the start: the child types a name in the box below.</extracomment>
        <translation>Bonjour&#xa0;! Comment tu t&apos;appelles&#xa0;? Écris ton prénom, puis appuie sur Entrée.</translation>
    </message>
    <message>
        <source>Wil je de tien hoogste scores zien? Ja of nee?</source>
        <extracomment>Said aloud at the end: the box below has the buttons Yes and No.</extracomment>
        <translation>Tu veux voir les dix meilleurs scores&#xa0;? Oui ou non&#xa0;?</translation>
    </message>
    <message>
        <source>Bedankt, %1! Tot een volgende keer!</source>
        <extracomment>Said aloud when the program closes; %1 is the player&apos;s name.</extracomment>
        <translation>Merci, %1&#xa0;! À la prochaine&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>Hond</source>
        <extracomment>Spoken name of the farewell&apos;s picture: a dog.</extracomment>
        <translation>Chien</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <extracomment>The farewell&apos;s greeting; the player&apos;s name follows on its right.</extracomment>
        <translation>Merci,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>The farewell&apos;s words, wrapped in a narrow label: the runs of spaces push each sentence onto a line of its own.</extracomment>
        <translation>Ça t&apos;a plu&#xa0;?                                   Super&#xa0;!                  Merci pour tes efforts et ...          à la prochaine&#xa0;!</translation>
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
        <translation>   KORAND - Votre partenaire en logiciels éducatifs</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <extracomment>Label before the maker&apos;s mail address.</extracomment>
        <translation>E-mail&#xa0;: </translation>
    </message>
    <message>
        <source>Website : </source>
        <extracomment>Label before the maker&apos;s web address.</extracomment>
        <translation>Site web&#xa0;: </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <extracomment>Heading above the agreement.</extracomment>
        <translation>CONTRAT D&apos;UTILISATION</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <extracomment>The button back to the board; &amp; marks the access key. It wraps over two lines.</extracomment>
        <translation>J&apos;ai lu le contrat et je l&apos;&amp;accepte</translation>
    </message>
    <message>
        <source>Logo van KORAND</source>
        <translation>Logo de KORAND</translation>
    </message>
    <message>
        <source>Overeenkomst</source>
        <extracomment>Spoken name of the box with the agreement&apos;s text.</extracomment>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Schuifbalk van de overeenkomst</source>
        <translation>Barre de défilement du contrat</translation>
    </message>
    <message>
        <source>Handje</source>
        <extracomment>Spoken name of the small hand picture that the cursor takes over the links.</extracomment>
        <translation>Petite main</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Uitleg bij TARVIK</source>
        <extracomment>Spoken name of the scrolling help text.</extracomment>
        <translation>Aide de TARVIK</translation>
    </message>
    <message>
        <source>Uitleg, achter de schermen</source>
        <extracomment>Spoken name of a hidden picture the help text is drawn in before it is shown.</extracomment>
        <translation>Aide, en coulisses</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the help window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <extracomment>Title of the help window; %1 is the program&apos;s name.</extracomment>
        <translation>  AIDE  de  %1.</translation>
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
        <translation>Logo de KORAND</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source> Dit programma is &quot;FREEWARE&quot;.</source>
        <translation> Ce programme est un «&#xa0;FREEWARE&#xa0;».</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KORAND&quot; VOOR MEER UITLEG.</source>
        <extracomment>&quot;INFO KORAND&quot; names the first icon of the board&apos;s icon bar (its tooltip reads &quot;Over KORAND&quot;).</extracomment>
        <translation>DANS L&apos;ÉCRAN SUIVANT, CLIQUE SUR « INFO KORAND » POUR EN SAVOIR PLUS.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Merci à&#xa0;: All Internet Community - ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum %1 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name question. %1 is the longest name allowed, in characters. &apos;HELP&apos; names the help icon of the board (its tooltip reads &quot;HELP : Uitleg&quot;). Keep the line breaks.</extracomment>
        <translation>Écris ton prénom, s&apos;il te plaît. (%1 lettres au plus)<byte value="xd"/>
<byte value="xd"/>
Dans cet écran, utilise le bouton «&#xa0;AIDE&#xa0;»<byte value="xd"/>
pour en savoir un peu plus sur ce programme.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <extracomment>Title of the name question.</extracomment>
        <translation>TON PRÉNOM ...</translation>
    </message>
</context>
<context>
    <name>frmMuziek</name>
    <message>
        <source>MUZIEK</source>
        <extracomment>Title of the hidden window that plays the music.</extracomment>
        <translation>MUSIQUE</translation>
    </message>
    <message>
        <source>Nummer van de gekozen muziek</source>
        <translation>Numéro de la musique choisie</translation>
    </message>
    <message>
        <source>Nummer van de muziek</source>
        <translation>Numéro de la musique</translation>
    </message>
    <message>
        <source>Muziekprent</source>
        <translation>Image de la musique</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>DE TOP 10</source>
        <extracomment>Spoken name of the box around the list of the ten best scores.</extracomment>
        <translation>LE TOP 10</translation>
    </message>
    <message>
        <source>De 10 hoogste scores</source>
        <translation>Les 10 meilleurs scores</translation>
    </message>
    <message>
        <source>Gebruikers, S = Score, N = Niveau</source>
        <extracomment>Spoken description of the list&apos;s columns: the players, S the score, N the level (the kind of exercise). Use the same letters as the column headings.</extracomment>
        <translation>Joueurs, P = Points, N = Niveau</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <extracomment>Heading of the column of players&apos; names.</extracomment>
        <translation>Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Heading of the score column: one letter, the first of &quot;Score&quot;.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>Heading of the level column (the kind of exercise): one letter, the first of &quot;Niveau&quot;.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>S = Score</source>
        <extracomment>The legend of the score column&apos;s letter.</extracomment>
        <translation>P = Points</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <extracomment>The legend of the level column&apos;s letter.</extracomment>
        <translation>N = Niveau</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the top 10.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <extracomment>Title of the top 10; %1 is the program&apos;s name.</extracomment>
        <translation>  %1  -  LE TOP 10.</translation>
    </message>
</context>
<context>
    <name>frmTarvik</name>
    <message>
        <source>Rol ze !</source>
        <extracomment>The button that rolls the dice; keep it short.</extracomment>
        <translation>Lance !</translation>
    </message>
    <message>
        <source>Vak %1 van rij %2</source>
        <extracomment>Spoken name of a cell of the table: %1 is its column (1-5), %2 its row (1-6).</extracomment>
        <translation>Case %1 de la ligne %2</translation>
    </message>
    <message>
        <source>Antwoordvak</source>
        <translation>Case réponse</translation>
    </message>
    <message>
        <source>Dobbelsteen van kolom %1</source>
        <extracomment>%1 is the column&apos;s number (1-5).</extracomment>
        <translation>Dé de la colonne %1</translation>
    </message>
    <message>
        <source>Dobbelsteen van rij %1</source>
        <translation>Dé de la ligne %1</translation>
    </message>
    <message>
        <source>Lijn onder de bovenste dobbelstenen</source>
        <translation>Ligne sous les dés du haut</translation>
    </message>
    <message>
        <source>Lijn naast de linker dobbelstenen</source>
        <translation>Ligne à côté des dés de gauche</translation>
    </message>
    <message>
        <source>Rand van het speelveld</source>
        <translation>Bord du plateau</translation>
    </message>
    <message>
        <source>Klik op de blauwe knop.</source>
        <translation>Clique sur le bouton bleu.</translation>
    </message>
    <message>
        <source>Beloningsprent</source>
        <extracomment>Spoken name of the reward picture beside the table.</extracomment>
        <translation>Image de récompense</translation>
    </message>
    <message>
        <source>Bewegende dobbelsteen</source>
        <translation>Dé qui roule</translation>
    </message>
    <message>
        <source>Goed of fout</source>
        <extracomment>Spoken name of the picture that shows whether the last answer was right.</extracomment>
        <translation>Juste ou faux</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <extracomment>Label before the score (a number follows on its right); keep it short.</extracomment>
        <translation>Tes points&#xa0;:</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <extracomment>Label before the number of exercises done; keep it short.</extracomment>
        <translation>Exercice&#xa0;:</translation>
    </message>
    <message>
        <source>Nog eens</source>
        <extracomment>The button that starts a new game; keep it short.</extracomment>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Knoppenbalk</source>
        <extracomment>Spoken name of the bar that holds the icons.</extracomment>
        <translation>Barre des boutons</translation>
    </message>
    <message>
        <source>Over KORAND</source>
        <translation>À propos de KORAND</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIQUE&#xa0;: oui / non</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>MUSIQUE DE FOND&#xa0;: fais ton choix</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>AIDE&#xa0;: comment jouer</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Wat kan ik al?</source>
        <extracomment>The icon of the child&apos;s map of the sums it knows.</extracomment>
        <translation>Qu&apos;est-ce que je sais déjà&#xa0;?</translation>
    </message>
    <message>
        <source>Zeg het nog eens</source>
        <translation>Redis-le</translation>
    </message>
    <message>
        <source>Goed</source>
        <extracomment>Spoken name of the picture of a right answer.</extracomment>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Fout</source>
        <extracomment>Spoken name of the picture of a wrong answer.</extracomment>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Tik je antwoord in : </source>
        <extracomment>Title of the small frame where the answer is typed.</extracomment>
        <translation>Tape ta réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Je antwoord</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Tik je antwoord in</source>
        <translation>Tape ta réponse</translation>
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
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <extracomment>The closing question: Yes shows the top 10, No says goodbye.</extracomment>
        <translation>Tu veux voir les 10 meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <extracomment>Title of the closing question; %1 is the program&apos;s name.</extracomment>
        <translation>FIN de %1.</translation>
    </message>
    <message>
        <source>Je hebt het antwoord JUIST ingetikt.<byte value="xd"/>
<byte value="xd"/>
Probeer de volgende oefening eens.</source>
        <extracomment>The message after a right answer. Keep the line breaks.</extracomment>
        <translation>Ta réponse est JUSTE.<byte value="xd"/>
<byte value="xd"/>
Essaie l&apos;exercice suivant.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <extracomment>Title of the message after a right answer.</extracomment>
        <translation>BRAVO&#xa0;!</translation>
    </message>
    <message>
        <source>Je hebt het antwoord NIET JUIST ingetikt.<byte value="xd"/>
<byte value="xd"/>
Het antwoord op  %1 %2 %3  is  %4  .<byte value="xd"/>
<byte value="xd"/>
Probeer de volgende oefening eens.</source>
        <extracomment>The message after a wrong answer: the exercise is %1 %2 %3 (%2 is &quot;+&quot; or &quot;x&quot;), %4 is the right answer. Keep the line breaks and the double spaces around the sum.</extracomment>
        <translation>Ta réponse n&apos;est PAS JUSTE.<byte value="xd"/>
<byte value="xd"/>
La réponse à  %1 %2 %3  est  %4.<byte value="xd"/>
<byte value="xd"/>
Essaie l&apos;exercice suivant.</translation>
    </message>
    <message>
        <source>OEPS ! FOUT !</source>
        <extracomment>Title of the message after a wrong answer.</extracomment>
        <translation>OUPS&#xa0;! C&apos;EST FAUX&#xa0;!</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.<byte value="xd"/>
<byte value="xd"/>
Klik op &apos;Nog eens&apos; of sluit af.</source>
        <extracomment>The message at the end of a game: %1 is the number of exercises of the game (10, 20, 30 or 50). &apos;Nog eens&apos; names the board&apos;s button that starts a new game. Keep the line breaks.</extracomment>
        <translation>Tu as fait %1 exercices.<byte value="xd"/>
<byte value="xd"/>
Clique sur «&#xa0;Rejouer&#xa0;» ou arrête.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <extracomment>Title of the message at the end of a game.</extracomment>
        <translation>FIN DES EXERCICES&#xa0;!</translation>
    </message>
</context>
</TS>
