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
        <translation>Irische Melodie 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>kleine Sinfonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irische Melodie 2</translation>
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
        <translation>Irische Melodie 3</translation>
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
    <name>SettingsPanel</name>
    <message>
        <source>soort oefeningen ? </source>
        <extracomment>Title of the settings frame that chooses adding or multiplying.</extracomment>
        <translation>Welche Aufgaben? </translation>
    </message>
    <message>
        <source>+  optellen</source>
        <extracomment>The choice of sums; keep the sign in front.</extracomment>
        <translation>+  Plusaufgaben</translation>
    </message>
    <message>
        <source>x  vermenigvuldigen</source>
        <extracomment>The choice of products; keep the sign in front.</extracomment>
        <translation>x  Malaufgaben</translation>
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
        <translation>Schließen</translation>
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
        <translation>Schließen</translation>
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
        <translation>HILFE: So geht's</translation>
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
