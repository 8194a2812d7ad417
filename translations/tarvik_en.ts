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
        <translation> Choose the music:</translation>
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
        <translation>In this agreement, "software" means every program that you obtain through the websites, with everything that belongs to it.</translation>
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
        <translation>The software counts as "in use" as soon as it has been loaded into the memory of a computer or installed on a hard disk.</translation>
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
        <translation>You may also offer the software free of charge on your own website, provided that the maker's name remains stated.</translation>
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
        <translation>You may adapt or translate the software, but you do so entirely at your own risk and not under the maker's name.</translation>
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
    <name>frmEinde</name>
    <message>
        <source>Hond</source>
        <extracomment>Spoken name of the farewell&apos;s picture: a dog.</extracomment>
        <translation>Dog</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <extracomment>The farewell&apos;s greeting; the player&apos;s name follows on its right.</extracomment>
        <translation>Thank you,</translation>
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
        <translation> This program is "FREEWARE".</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KORAND&quot; VOOR MEER UITLEG.</source>
        <extracomment>&quot;INFO KORAND&quot; names the first icon of the board&apos;s icon bar (its tooltip reads &quot;Over KORAND&quot;).</extracomment>
        <translation>ON THE NEXT SCREEN, CLICK THE BUTTON "ABOUT KORAND" IN THE MENU TO FIND OUT MORE.</translation>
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
On this screen, use the 'HELP' button<byte value="xd"/>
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
        <translation>Roll them!</translation>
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
Click 'Play again' or stop.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <extracomment>Title of the message at the end of a game.</extracomment>
        <translation>END OF THE EXERCISES!</translation>
    </message>
</context>
</TS>
