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
    <name>FramePlayer</name>
    <message>
        <source>Bestand niet gevonden.</source>
        <extracomment>The animated die&apos;s picture file is missing.</extracomment>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <extracomment>Title of the message that a file is missing.</extracomment>
        <translation>OUPS ! UNE ERREUR !</translation>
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
        <translation> Choisis la musique :</translation>
    </message>
    <message>
        <source>even dansen ?</source>
        <extracomment>The names of the tunes to choose from, on small buttons: keep them short.</extracomment>
        <translation>on danse ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Air irlandais 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>petite symphonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Air irlandais 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>musique au piano</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>danse de la pluie</translation>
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
        <translation>Ce contrat régit le téléchargement de données depuis ces sites web et l'utilisation des adresses e-mail qui y figurent.</translation>
    </message>
    <message>
        <source>Wie software of andere bestanden van de websites van KORAND ophaalt of een van de vermelde adressen gebruikt, valt eronder.</source>
        <translation>Toute personne qui télécharge des logiciels ou d'autres fichiers depuis les sites web de KORAND, ou qui utilise l'une des adresses mentionnées, y est soumise.</translation>
    </message>
    <message>
        <source>Lees ze daarom goed door voordat u iets downloadt, installeert of een bericht verstuurt.</source>
        <translation>Lisez-le donc attentivement avant de télécharger ou d'installer quoi que ce soit, ou d'envoyer un message.</translation>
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
        <translation>Il n'y a derrière lui aucune entreprise à but lucratif : les programmes naissent du souhait de permettre aux enfants d'apprendre avec plaisir.</translation>
    </message>
    <message>
        <source>Onder &quot;software&quot; verstaan we in deze overeenkomst elk programma dat u via de websites verkrijgt, met alles wat erbij hoort.</source>
        <translation>Dans le présent contrat, nous entendons par « logiciel » tout programme que vous obtenez par les sites web, avec tout ce qui en fait partie.</translation>
    </message>
    <message>
        <source>Dat omvat de programmabestanden zelf en de afbeeldingen, geluiden, muziekstukken, helpteksten en gegevensbestanden die het programma gebruikt.</source>
        <translation>Cela comprend les fichiers du programme eux-mêmes ainsi que les images, les sons, les morceaux de musique, les textes d'aide et les fichiers de données que le programme utilise.</translation>
    </message>
    <message>
        <source>Ook de handleidingen, de installatiebestanden en latere verbeteringen of nieuwe versies die KORAND ter beschikking stelt, vallen eronder.</source>
        <translation>Les manuels, les fichiers d'installation ainsi que les améliorations ultérieures ou les nouvelles versions que KORAND met à disposition en font également partie.</translation>
    </message>
    <message>
        <source>Een kopie op een diskette, een cd-rom, een USB-stick of een andere drager geldt als dezelfde software.</source>
        <translation>Une copie sur une disquette, un CD-ROM, une clé USB ou tout autre support est considérée comme le même logiciel.</translation>
    </message>
    <message>
        <source>U mag de software gebruiken op zoveel computers als u wilt, thuis, op school of in een vereniging, zonder daarvoor iets te betalen.</source>
        <translation>Vous pouvez utiliser le logiciel sur autant d'ordinateurs que vous le souhaitez, à la maison, à l'école ou dans une association, sans rien payer pour cela.</translation>
    </message>
    <message>
        <source>De software geldt als &quot;in gebruik&quot; zodra ze in het werkgeheugen van een computer is geladen of op een vaste schijf is geïnstalleerd.</source>
        <translation>Le logiciel est considéré comme « utilisé » dès qu'il est chargé dans la mémoire vive d'un ordinateur ou installé sur un disque dur.</translation>
    </message>
    <message>
        <source>Een programma dat alleen als bestand op een server staat om anderen het te laten downloaden, geldt niet als in gebruik.</source>
        <translation>Un programme qui se trouve uniquement sous forme de fichier sur un serveur, afin que d'autres puissent le télécharger, n'est pas considéré comme utilisé.</translation>
    </message>
    <message>
        <source>Het recht op gebruik geldt voor onbepaalde tijd, zolang u de voorwaarden van deze overeenkomst naleeft.</source>
        <translation>Le droit d'utilisation est accordé pour une durée indéterminée, tant que vous respectez les conditions du présent contrat.</translation>
    </message>
    <message>
        <source>Wie de voorwaarden niet naleeft, verliest dit recht en moet alle kopieën van de software van zijn computers verwijderen.</source>
        <translation>Quiconque ne respecte pas les conditions perd ce droit et doit supprimer de ses ordinateurs toutes les copies du logiciel.</translation>
    </message>
    <message>
        <source>De software en alle onderdelen ervan zijn het intellectuele eigendom van KORAND en worden beschermd door het auteursrecht.</source>
        <translation>Le logiciel et tous ses éléments sont la propriété intellectuelle de KORAND et sont protégés par le droit d'auteur.</translation>
    </message>
    <message>
        <source>Door het downloaden of gebruiken verkrijgt u geen eigendomsrecht, alleen het recht op gebruik dat hierboven is beschreven.</source>
        <translation>Le téléchargement ou l'utilisation ne vous confère aucun droit de propriété, seulement le droit d'utilisation décrit ci-dessus.</translation>
    </message>
    <message>
        <source>KORAND geeft de software uit als freeware: u mag ze vrij kopiëren en gratis doorgeven aan vrienden, familie, leerlingen of collega&apos;s.</source>
        <translation>KORAND publie le logiciel en tant que freeware : vous pouvez le copier librement et le transmettre gratuitement à des amis, à votre famille, à des élèves ou à des collègues.</translation>
    </message>
    <message>
        <source>Geef de software daarbij altijd volledig en ongewijzigd door, met deze overeenkomst erbij, zodat ook de ontvanger weet waar hij aan toe is.</source>
        <translation>Transmettez alors toujours le logiciel complet et sans modification, accompagné du présent contrat, afin que le destinataire sache lui aussi à quoi s'en tenir.</translation>
    </message>
    <message>
        <source>U mag de software ook gratis aanbieden op een eigen website, op voorwaarde dat de naam van de maker vermeld blijft.</source>
        <translation>Vous pouvez aussi proposer le logiciel gratuitement sur votre propre site web, à condition que le nom de son auteur reste mentionné.</translation>
    </message>
    <message>
        <source>Het is niet toegestaan de software of een deel ervan te verkopen, te verhuren of te verpachten, ook niet als onderdeel van een ander product.</source>
        <translation>Il est interdit de vendre, de louer ou de donner à bail le logiciel ou une partie de celui-ci, même en tant qu'élément d'un autre produit.</translation>
    </message>
    <message>
        <source>Bibliotheken, mediatheken en uitleendiensten mogen de software niet uitlenen zonder de voorafgaande schriftelijke toestemming van KORAND.</source>
        <translation>Les bibliothèques, les médiathèques et les services de prêt ne peuvent pas prêter le logiciel sans l'autorisation écrite préalable de KORAND.</translation>
    </message>
    <message>
        <source>De software wordt aangeboden zoals ze is, zonder enige garantie, uitdrukkelijk of stilzwijgend, over haar werking of geschiktheid voor een bepaald doel.</source>
        <translation>Le logiciel est fourni tel quel, sans aucune garantie, expresse ou tacite, quant à son fonctionnement ou à son adéquation à un usage particulier.</translation>
    </message>
    <message>
        <source>De maker is niet aansprakelijk voor schade, rechtstreeks of onrechtstreeks, door het gebruik of het niet kunnen gebruiken van de software.</source>
        <translation>L'auteur n'est pas responsable des dommages, directs ou indirects, résultant de l'utilisation ou de l'impossibilité d'utiliser le logiciel.</translation>
    </message>
    <message>
        <source>Dat geldt ook voor verlies van gegevens, voor storingen aan andere programma&apos;s en voor financiële schade van welke aard ook.</source>
        <translation>Cela vaut aussi pour la perte de données, pour les perturbations d'autres programmes et pour les dommages financiers de quelque nature que ce soit.</translation>
    </message>
    <message>
        <source>U mag de software aanpassen of vertalen, maar dat gebeurt volledig op eigen risico en niet onder de naam van de maker.</source>
        <translation>Vous pouvez modifier ou traduire le logiciel, mais entièrement à vos propres risques et non sous le nom de son auteur.</translation>
    </message>
    <message>
        <source>De software is gemaakt voor gewone pc&apos;s met een muis, een toetsenbord en bij voorkeur een geluidskaart met luidsprekers.</source>
        <translation>Le logiciel est conçu pour des PC ordinaires équipés d'une souris, d'un clavier et, de préférence, d'une carte son avec des haut-parleurs.</translation>
    </message>
    <message>
        <source>Op oudere of zeer trage computers kan een programma trager werken, en zonder geluidskaart blijven de geluiden en de muziek achterwege.</source>
        <translation>Sur des ordinateurs plus anciens ou très lents, un programme peut fonctionner plus lentement, et sans carte son, il n'y a ni sons ni musique.</translation>
    </message>
    <message>
        <source>Hebt u een vraag, een probleem of een idee voor een verbetering, stuur dan een e-mail naar KORAND via het adres bovenaan dit scherm.</source>
        <translation>Si vous avez une question, un problème ou une idée d'amélioration, envoyez un e-mail à KORAND à l'adresse indiquée en haut de cet écran.</translation>
    </message>
    <message>
        <source>Wij lezen elk bericht, maar we kunnen niet beloven dat elke vraag binnen een bepaalde termijn een antwoord krijgt.</source>
        <translation>Nous lisons chaque message, mais nous ne pouvons pas promettre que chaque question recevra une réponse dans un délai déterminé.</translation>
    </message>
    <message>
        <source>Het internet is een open netwerk: gegevens die u verstuurt of ontvangt, kunnen onderweg worden onderschept, vertraagd of beschadigd.</source>
        <translation>Internet est un réseau ouvert : les données que vous envoyez ou recevez peuvent être interceptées, retardées ou endommagées en chemin.</translation>
    </message>
    <message>
        <source>Controleer daarom elk bestand dat u downloadt met een virusscanner, ook als het van onze websites afkomstig lijkt te zijn.</source>
        <translation>Vérifiez donc avec un antivirus chaque fichier que vous téléchargez, même s'il semble provenir de nos sites web.</translation>
    </message>
    <message>
        <source>De E-mailadressen op de websites zijn uitsluitend bedoeld voor vragen en opmerkingen over de software en de werking ervan.</source>
        <translation>Les adresses e-mail figurant sur les sites web sont exclusivement destinées aux questions et aux remarques sur le logiciel et son fonctionnement.</translation>
    </message>
    <message>
        <source>Ze mogen niet dienen voor reclame, kettingbrieven of het massaal versturen van berichten.</source>
        <translation>Elles ne peuvent pas servir à la publicité, aux chaînes de lettres ni à l'envoi massif de messages.</translation>
    </message>
    <message>
        <source>KORAND behoudt zich het recht voor berichten die niet aan deze regels voldoen, zonder antwoord te verwijderen.</source>
        <translation>KORAND se réserve le droit de supprimer sans réponse les messages qui ne respectent pas ces règles.</translation>
    </message>
    <message>
        <source>Door de software te downloaden, te installeren of te gebruiken, verklaart u dat u deze overeenkomst hebt gelezen en dat u ze aanvaardt.</source>
        <translation>En téléchargeant, en installant ou en utilisant le logiciel, vous déclarez avoir lu le présent contrat et l'accepter.</translation>
    </message>
    <message>
        <source>Gaat u niet akkoord met een of meer bepalingen, gebruik de software dan niet en verwijder alle kopieën die u ervan hebt.</source>
        <translation>Si vous n'acceptez pas une ou plusieurs de ses dispositions, n'utilisez pas le logiciel et supprimez toutes les copies que vous en avez.</translation>
    </message>
    <message>
        <source>KORAND kan deze overeenkomst aanpassen; de nieuwe tekst geldt voor elke versie van de software die daarna wordt verspreid.</source>
        <translation>KORAND peut modifier le présent contrat ; le nouveau texte s'applique à chaque version du logiciel diffusée par la suite.</translation>
    </message>
    <message>
        <source>Op deze overeenkomst is het Belgische recht van toepassing.</source>
        <translation>Le présent contrat est soumis au droit belge.</translation>
    </message>
    <message>
        <source>Geschillen over deze overeenkomst worden eerst in onderling overleg besproken, voordat een rechter wordt ingeschakeld.</source>
        <translation>Les litiges relatifs au présent contrat sont d'abord réglés à l'amiable, avant qu'un juge ne soit saisi.</translation>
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
    <name>SettingsPanel</name>
    <message>
        <source>soort oefeningen ? </source>
        <extracomment>Title of the settings frame that chooses adding or multiplying.</extracomment>
        <translation>Quels calculs ? </translation>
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
        <translation>Combien d'exercices ? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <extracomment>Title of the settings frame that switches the sounds of right and wrong answers.</extracomment>
        <translation>Sons ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <extracomment>The check box that switches the sounds on (checked) or off.</extracomment>
        <translation>oui / non</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <extracomment>The button that closes the settings and applies them; a small button.</extracomment>
        <translation>Fermer</translation>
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
        <translation>Ça t'a plu ?                                   Super !                  Merci pour tes efforts et ...          à la prochaine !</translation>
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
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <extracomment>Label before the maker&apos;s web address.</extracomment>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <extracomment>Heading above the agreement.</extracomment>
        <translation>CONTRAT D'UTILISATION</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <extracomment>The button back to the board; &amp; marks the access key. It wraps over two lines.</extracomment>
        <translation>J'ai lu le contrat et je l'&amp;accepte</translation>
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
        <translation> Ce programme est un « FREEWARE ».</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KORAND&quot; VOOR MEER UITLEG.</source>
        <extracomment>&quot;INFO KORAND&quot; names the first icon of the board&apos;s icon bar (its tooltip reads &quot;Over KORAND&quot;).</extracomment>
        <translation>DANS L'ÉCRAN SUIVANT, CLIQUEZ DANS LE MENU SUR LE BOUTON « INFO KORAND » POUR EN SAVOIR PLUS.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Merci à : All Internet Community - ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum %1 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name question. %1 is the longest name allowed, in characters. &apos;HELP&apos; names the help icon of the board (its tooltip reads &quot;HELP : Uitleg&quot;). Keep the line breaks.</extracomment>
        <translation>Écris ton prénom, s'il te plaît. (%1 lettres au plus)<byte value="xd"/>
<byte value="xd"/>
Dans cet écran, utilise le bouton « AIDE »<byte value="xd"/>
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
        <translation>Joueurs :</translation>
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
        <translation>Lance-les !</translation>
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
        <translation>Tes points :</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <extracomment>Label before the number of exercises done; keep it short.</extracomment>
        <translation>Exercice :</translation>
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
        <translation>MUSIQUE : oui / non</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>MUSIQUE DE FOND : fais ton choix</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>AIDE : comment jouer</translation>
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
        <translation>Qu'est-ce que je sais déjà ?</translation>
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
        <translation>Tape ta réponse : </translation>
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
        <translation>Tu veux voir les 10 meilleurs scores ?</translation>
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
Essaie l'exercice suivant.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <extracomment>Title of the message after a right answer.</extracomment>
        <translation>BRAVO !</translation>
    </message>
    <message>
        <source>Je hebt het antwoord NIET JUIST ingetikt.<byte value="xd"/>
<byte value="xd"/>
Het antwoord op  %1 %2 %3  is  %4  .<byte value="xd"/>
<byte value="xd"/>
Probeer de volgende oefening eens.</source>
        <extracomment>The message after a wrong answer: the exercise is %1 %2 %3 (%2 is &quot;+&quot; or &quot;x&quot;), %4 is the right answer. Keep the line breaks and the double spaces around the sum.</extracomment>
        <translation>Ta réponse n'est PAS JUSTE.<byte value="xd"/>
<byte value="xd"/>
La réponse à  %1 %2 %3  est  %4.<byte value="xd"/>
<byte value="xd"/>
Essaie l'exercice suivant.</translation>
    </message>
    <message>
        <source>OEPS ! FOUT !</source>
        <extracomment>Title of the message after a wrong answer.</extracomment>
        <translation>OUPS ! C'EST FAUX !</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.<byte value="xd"/>
<byte value="xd"/>
Klik op &apos;Nog eens&apos; of sluit af.</source>
        <extracomment>The message at the end of a game: %1 is the number of exercises of the game (10, 20, 30 or 50). &apos;Nog eens&apos; names the board&apos;s button that starts a new game. Keep the line breaks.</extracomment>
        <translation>Tu as fait %1 exercices.<byte value="xd"/>
<byte value="xd"/>
Clique sur « Rejouer » ou arrête.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <extracomment>Title of the message at the end of a game.</extracomment>
        <translation>FIN DES EXERCICES !</translation>
    </message>
</context>
</TS>
