<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BettingCommands</name>
    <message>
        <source>&amp;Place Bets</source>
        <translation>Einsätze &amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Pull</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>&amp;Pull Bets</source>
        <translation>Einsätze &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>%1 player has %2</source>
        <translation>Spieler %1 hat %2</translation>
    </message>
    <message>
        <source>You have no bet here to copper.</source>
        <translation>Hier liegt kein Einsatz von Ihnen, den Sie kupfern könnten.</translation>
    </message>
    <message>
        <source>%1 uncoppered</source>
        <translation>%1 entkupfert</translation>
    </message>
    <message>
        <source>%1 coppered</source>
        <translation>%1 gekupfert</translation>
    </message>
    <message>
        <source>%1 placed %2</source>
        <translation>%1: %2 gesetzt</translation>
    </message>
    <message>
        <source>You have no checks here to pull.</source>
        <translation>Hier liegen keine Jetons von Ihnen, die Sie zurücknehmen könnten.</translation>
    </message>
    <message>
        <source>%1 pulled %2</source>
        <translation>%1: %2 zurückgenommen</translation>
    </message>
    <message>
        <source>You have no checks in hand, and the house gives no credit.</source>
        <translation>Sie haben keine Jetons in der Hand, und das Haus gibt keinen Kredit.</translation>
    </message>
    <message>
        <source>The house limit on a spot is %1: your %2 would stand at %3.</source>
        <translation>Das Limit des Hauses je Feld ist %1: Ihr %2 stünde bei %3.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>Copper to bet to lose</source>
        <translation>Kupfer: Einsatz auf Verlust</translation>
    </message>
    <message>
        <source>Pulling bets</source>
        <translation>Einsätze zurücknehmen</translation>
    </message>
    <message>
        <source>Placing bets</source>
        <translation>Einsätze setzen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>&amp;Copper</source>
        <translation>Kupfer</translation>
    </message>
</context>
<context>
    <name>BoardProgram</name>
    <message>
        <source>Unable to load the resource %1.</source>
        <translation>Die Ressource %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Dust Deal cannot start: %1</source>
        <translation>Dust Deal kann nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 its rank, %2 its suit.</extracomment>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Save the table before leaving?</source>
        <translation>Tisch vor dem Gehen speichern?</translation>
    </message>
</context>
<context>
    <name>GameLog</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Pull &amp;All Bets</source>
        <translation>&amp;Alle Einsätze zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;About Dust Deal...</source>
        <translation>Ü&amp;ber Dust Deal...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Call the &amp;Turn...</source>
        <translation>Letzten Abzug a&amp;nsagen...</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Chancen</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Hausregeln...</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1-fach</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2-fach</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3-fach</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to read %1: the file is too large</source>
        <translation>%1 kann nicht gelesen werden: Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Unable to read %1: the file is not valid UTF-16 text</source>
        <translation>%1 kann nicht gelesen werden: Die Datei ist kein gültiger UTF-16-Text</translation>
    </message>
    <message>
        <source>Unable to write to %1: another copy of Dust Deal is saving the same file</source>
        <translation>%1 kann nicht geschrieben werden: Eine andere Kopie von Dust Deal speichert gerade dieselbe Datei</translation>
    </message>
    <message>
        <source>Unable to write to %1: the file would be too large</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei würde zu groß werden</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2 is not a regular file, so nothing will be saved</source>
        <translation>%1 kann nicht geschrieben werden: %2 ist keine gewöhnliche Datei, daher wird nichts gespeichert</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 cannot be created, so nothing will be saved</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner %2 kann nicht angelegt werden, daher wird nichts gespeichert</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 cannot be written, so nothing will be saved</source>
        <translation>%1 kann nicht geschrieben werden: In den Ordner %2 kann nicht geschrieben werden, daher wird nichts gespeichert</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to find the program&apos;s folder or a home folder</source>
        <translation>Weder der Ordner des Programms noch ein persönlicher Ordner ist zu finden</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>Announcements</source>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <translation>%1 auf der Hand</translation>
    </message>
    <message>
        <source>nothing on the %1</source>
        <translation>nichts auf %1</translation>
    </message>
    <message>
        <source>%1 coppered on the %2</source>
        <translation>%1 gekupfert auf %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>New deal: the soda is %1.</source>
        <translation>Neue Taille: die Soda ist %1.</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 gewinnt %2</translation>
    </message>
    <message>
        <source>%1 loses %2</source>
        <translation>%1 verliert %2</translation>
    </message>
    <message>
        <source>Turn %1: player&apos;s card %2, banker&apos;s card %3.</source>
        <translation>Abzug %1: Karte des Spielers %2, Karte der Bank %3.</translation>
    </message>
    <message>
        <source>The deal is over.</source>
        <translation>Die Taille ist aus.</translation>
    </message>
    <message>
        <source>bets pulled</source>
        <translation>Einsätze zurückgenommen</translation>
    </message>
    <message>
        <source>%1 on the layout</source>
        <translation>%1 auf dem Tableau</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 is playing, %2</source>
        <translation>%1 ist am Zug, %2</translation>
    </message>
    <message>
        <source>Placing bets</source>
        <translation>Einsätze setzen</translation>
    </message>
    <message>
        <source>Pulling bets</source>
        <translation>Einsätze zurücknehmen</translation>
    </message>
    <message>
        <source>Copper armed</source>
        <translation>Kupfer bereit</translation>
    </message>
    <message>
        <source>Copper off</source>
        <translation>Kupfer aus</translation>
    </message>
    <message>
        <source>bet mode Maintain</source>
        <translation>Abrechnungsart Liegen lassen</translation>
    </message>
    <message>
        <source>bet mode Parlee</source>
        <translation>Abrechnungsart Paroli</translation>
    </message>
    <message>
        <source>bet mode Collect</source>
        <translation>Abrechnungsart Kassieren</translation>
    </message>
    <message>
        <source>placing bets</source>
        <translation>Einsätze setzen</translation>
    </message>
    <message>
        <source>pulling bets</source>
        <translation>Einsätze zurücknehmen</translation>
    </message>
    <message>
        <source>copper armed</source>
        <translation>Kupfer bereit</translation>
    </message>
    <message>
        <source>copper off</source>
        <translation>Kupfer aus</translation>
    </message>
    <message>
        <source>%1 is playing: %2, %3 on the layout; %4, %5; %6. %7</source>
        <translation>%1 ist am Zug: %2, %3 auf dem Tableau; %4, %5; %6. %7</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cards to come: %1.</source>
        <translation>Noch zu kommen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left.</source>
        <translation>
            <numerusform>%n Karte übrig.</numerusform>
            <numerusform>%n Karten übrig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsLibrary</name>
    <message>
        <source>%1 is not Dust Deal&apos;s statistics library.</source>
        <translation>%1 ist nicht die Statistikbibliothek von Dust Deal.</translation>
    </message>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>%1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Released 22 December 2026</source>
        <translation>Erschienen am 22. Dezember 2026</translation>
    </message>
    <message>
        <source>The Dust Deal Developers</source>
        <translation>Die Entwickler von Dust Deal</translation>
    </message>
    <message>
        <source>P.O. Box 1859</source>
        <translation>Postfach 1859</translation>
    </message>
    <message>
        <source>Dry Wash Junction, Nevada Territory</source>
        <translation>Dry Wash Junction, Territorium Nevada</translation>
    </message>
    <message>
        <source>The bank never sleeps, but it does blink.</source>
        <translation>Die Bank schläft nie, aber sie blinzelt.</translation>
    </message>
    <message>
        <source>The Dry Wash Boys present...</source>
        <translation>Die Dry Wash Boys zeigen...</translation>
    </message>
    <message>
        <source>AN EDUCATIONAL EXPOSITION</source>
        <translation>EINE LEHRREICHE DARBIETUNG</translation>
    </message>
    <message>
        <source>DESIGNED TO</source>
        <translation>GESCHAFFEN, UM</translation>
    </message>
    <message>
        <source>INSTRUCT THE YOUTH</source>
        <translation>DIE JUGEND ZU LEHREN,</translation>
    </message>
    <message>
        <source>TO AVOID</source>
        <translation>JEDES GLÜCKSSPIEL</translation>
    </message>
    <message>
        <source>ALL FORMS OF GAMBLING</source>
        <translation>ZU MEIDEN</translation>
    </message>
    <message>
        <source>Ace bet</source>
        <translation>Einsatz Ass</translation>
    </message>
    <message>
        <source>Deuce bet</source>
        <translation>Einsatz Zwei</translation>
    </message>
    <message>
        <source>Trey bet</source>
        <translation>Einsatz Drei</translation>
    </message>
    <message>
        <source>Four bet</source>
        <translation>Einsatz Vier</translation>
    </message>
    <message>
        <source>Five bet</source>
        <translation>Einsatz Fünf</translation>
    </message>
    <message>
        <source>Six bet</source>
        <translation>Einsatz Sechs</translation>
    </message>
    <message>
        <source>Seven bet</source>
        <translation>Einsatz Sieben</translation>
    </message>
    <message>
        <source>Eight bet</source>
        <translation>Einsatz Acht</translation>
    </message>
    <message>
        <source>Nine bet</source>
        <translation>Einsatz Neun</translation>
    </message>
    <message>
        <source>Ten bet</source>
        <translation>Einsatz Zehn</translation>
    </message>
    <message>
        <source>Jack bet</source>
        <translation>Einsatz Bube</translation>
    </message>
    <message>
        <source>Queen bet</source>
        <translation>Einsatz Dame</translation>
    </message>
    <message>
        <source>King bet</source>
        <translation>Einsatz König</translation>
    </message>
    <message>
        <source>High Card bet</source>
        <translation>Einsatz Hohe Karte</translation>
    </message>
    <message>
        <source>Ace &amp; Deuce bet</source>
        <translation>Einsatz Ass &amp; Zwei</translation>
    </message>
    <message>
        <source>Deuce &amp; Trey bet</source>
        <translation>Einsatz Zwei &amp; Drei</translation>
    </message>
    <message>
        <source>Trey &amp; Four bet</source>
        <translation>Einsatz Drei &amp; Vier</translation>
    </message>
    <message>
        <source>Four &amp; Five bet</source>
        <translation>Einsatz Vier &amp; Fünf</translation>
    </message>
    <message>
        <source>Five &amp; Six bet</source>
        <translation>Einsatz Fünf &amp; Sechs</translation>
    </message>
    <message>
        <source>Six &amp; Seven bet</source>
        <translation>Einsatz Sechs &amp; Sieben</translation>
    </message>
    <message>
        <source>Seven &amp; Eight</source>
        <translation>Einsatz Sieben &amp; Acht</translation>
    </message>
    <message>
        <source>Eight &amp; Nine bet</source>
        <translation>Einsatz Acht &amp; Neun</translation>
    </message>
    <message>
        <source>Nine &amp; Ten bet</source>
        <translation>Einsatz Neun &amp; Zehn</translation>
    </message>
    <message>
        <source>Ten &amp; Jack bet</source>
        <translation>Einsatz Zehn &amp; Bube</translation>
    </message>
    <message>
        <source>Jack &amp; Queen bet</source>
        <translation>Einsatz Bube &amp; Dame</translation>
    </message>
    <message>
        <source>Queen &amp; King bet</source>
        <translation>Einsatz Dame &amp; König</translation>
    </message>
    <message>
        <source>Ace &amp; King bet</source>
        <translation>Einsatz König &amp; Ass</translation>
    </message>
    <message>
        <source>Deuce &amp; Queen bet</source>
        <translation>Einsatz Zwei &amp; Dame</translation>
    </message>
    <message>
        <source>Trey &amp; Jack bet</source>
        <translation>Einsatz Drei &amp; Bube</translation>
    </message>
    <message>
        <source>Four &amp; Ten bet</source>
        <translation>Einsatz Vier &amp; Zehn</translation>
    </message>
    <message>
        <source>Five &amp; Nine bet</source>
        <translation>Einsatz Fünf &amp; Neun</translation>
    </message>
    <message>
        <source>Six &amp; Eight bet</source>
        <translation>Einsatz Sechs &amp; Acht</translation>
    </message>
    <message>
        <source>Ace &amp; trey</source>
        <translation>Einsatz Ass &amp; Drei</translation>
    </message>
    <message>
        <source>Deuce &amp; four bet</source>
        <translation>Einsatz Zwei &amp; Vier</translation>
    </message>
    <message>
        <source>Trey &amp; five bet</source>
        <translation>Einsatz Drei &amp; Fünf</translation>
    </message>
    <message>
        <source>Four &amp; six bet</source>
        <translation>Einsatz Vier &amp; Sechs</translation>
    </message>
    <message>
        <source>Five &amp; seven bet</source>
        <translation>Einsatz Fünf &amp; Sieben</translation>
    </message>
    <message>
        <source>Seven &amp; nine bet</source>
        <translation>Einsatz Sieben &amp; Neun</translation>
    </message>
    <message>
        <source>Eight &amp; ten bet</source>
        <translation>Einsatz Acht &amp; Zehn</translation>
    </message>
    <message>
        <source>Nine &amp; jack bet</source>
        <translation>Einsatz Neun &amp; Bube</translation>
    </message>
    <message>
        <source>Ten &amp; queen bet</source>
        <translation>Einsatz Zehn &amp; Dame</translation>
    </message>
    <message>
        <source>Jack &amp; king bet</source>
        <translation>Einsatz Bube &amp; König</translation>
    </message>
    <message>
        <source>Ace &amp; queen bet</source>
        <translation>Einsatz Ass &amp; Dame</translation>
    </message>
    <message>
        <source>Deuce &amp; Jack bet</source>
        <translation>Einsatz Zwei &amp; Bube</translation>
    </message>
    <message>
        <source>Trey &amp; Ten bet</source>
        <translation>Einsatz Drei &amp; Zehn</translation>
    </message>
    <message>
        <source>Four &amp; Nine bet</source>
        <translation>Einsatz Vier &amp; Neun</translation>
    </message>
    <message>
        <source>Five &amp; Eight bet</source>
        <translation>Einsatz Fünf &amp; Acht</translation>
    </message>
    <message>
        <source>Deuce &amp; King bet</source>
        <translation>Einsatz Zwei &amp; König</translation>
    </message>
    <message>
        <source>Trey &amp; Queen bet</source>
        <translation>Einsatz Drei &amp; Dame</translation>
    </message>
    <message>
        <source>Four &amp; Jack bet</source>
        <translation>Einsatz Vier &amp; Bube</translation>
    </message>
    <message>
        <source>Five &amp; Ten bet</source>
        <translation>Einsatz Fünf &amp; Zehn</translation>
    </message>
    <message>
        <source>Six &amp; Nine bet</source>
        <translation>Einsatz Sechs &amp; Neun</translation>
    </message>
    <message>
        <source>Even card bet</source>
        <translation>Einsatz gerade Karte</translation>
    </message>
    <message>
        <source>Odd card bet</source>
        <translation>Einsatz ungerade Karte</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Zinn</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Messing</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Traube</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Kirsche</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Azur</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>%1 player is broke. Take a break until the next game.</source>
        <translation>Spieler %1 ist pleite. Pause bis zur nächsten Partie.</translation>
    </message>
    <message>
        <source>%1 player starts %2</source>
        <translation>Spieler %1 beginnt mit %2</translation>
    </message>
    <message>
        <source>%1 player ends %2</source>
        <translation>Spieler %1 schließt mit %2</translation>
    </message>
    <message>
        <source>%1 cops %2</source>
        <translation>%1 (gekupfert) ergibt %2</translation>
    </message>
    <message>
        <source>%1 collects %2</source>
        <translation>%1 ergibt %2</translation>
    </message>
    <message>
        <source>%1 player calls %2</source>
        <translation>Spieler %1 sagt an: %2</translation>
    </message>
    <message>
        <source>%1 player withdraws the call</source>
        <translation>Spieler %1 zieht die Ansage zurück</translation>
    </message>
    <message>
        <source>The hock is the %1 of %2</source>
        <translation>Der Hock: %2-%1</translation>
    </message>
    <message>
        <source>%1 player&apos;s call wins %2</source>
        <translation>Die Ansage von Spieler %1 gewinnt %2</translation>
    </message>
    <message>
        <source>%1 player&apos;s call loses %2</source>
        <translation>Die Ansage von Spieler %1 verliert %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Deuce</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Trey</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
</context>
<context>
    <name>dd::AboutBox</name>
    <message>
        <source>Frontier Edition</source>
        <translation>Grenzland-Ausgabe</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright %1 %2</source>
        <translation>Copyright %1 %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>dd::CallTurnDialog</name>
    <message>
        <source>Call the Turn</source>
        <translation>Letzten Abzug ansagen</translation>
    </message>
    <message>
        <source>Orders of the last three cards</source>
        <translation>Reihenfolgen der letzten drei Karten</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Ansagen</translation>
    </message>
    <message>
        <source>&amp;Withdraw the Call</source>
        <translation>Ansage &amp;zurückziehen</translation>
    </message>
    <message>
        <source>A right call pays one to one.</source>
        <translation>Eine richtige Ansage zahlt eins zu eins.</translation>
    </message>
    <message>
        <source>A right call pays four to one.</source>
        <translation>Eine richtige Ansage zahlt vier zu eins.</translation>
    </message>
    <message>
        <source>Staked: %1.</source>
        <translation>Gesetzt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n checks</source>
        <translation>
            <numerusform>%n Jeton</numerusform>
            <numerusform>%n Jetons</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stake:</source>
        <translation>&amp;Einsatz:</translation>
    </message>
    <message>
        <source>Stake in checks</source>
        <translation>Einsatz in Jetons</translation>
    </message>
    <message>
        <source>%1 player, call the order of the last three cards: the player&apos;s card, the banker&apos;s card, then the hock.</source>
        <translation>Spieler %1, wählen Sie Ihre Ansage, die Reihenfolge der letzten drei Karten: die Karte des Spielers, die Karte der Bank, dann der Hock.</translation>
    </message>
    <message>
        <source>%1 player has called %2 (the player&apos;s card, the banker&apos;s card, then the hock).</source>
        <translation>Spieler %1 hat %2 angesagt (die Karte des Spielers, die Karte der Bank, dann der Hock).</translation>
    </message>
    <message>
        <source>A right call pays two to one.</source>
        <translation>Eine richtige Ansage zahlt zwei zu eins.</translation>
    </message>
</context>
<context>
    <name>dd::CardDisplay</name>
    <message>
        <source>Bankers card</source>
        <translation>Karte der Bank</translation>
    </message>
    <message>
        <source>Players card</source>
        <translation>Karte des Spielers</translation>
    </message>
    <message>
        <source>Banker</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Soda</source>
        <translation>Soda</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Soda: %1</source>
        <translation>Soda: %1</translation>
    </message>
    <message>
        <source>Player&apos;s card: %1</source>
        <translation>Karte des Spielers: %1</translation>
    </message>
    <message>
        <source>Banker&apos;s card: %1</source>
        <translation>Karte der Bank: %1</translation>
    </message>
</context>
<context>
    <name>dd::CaseKeeper</name>
    <message>
        <source>Case</source>
        <translation>Kartenzähler</translation>
    </message>
    <message>
        <source>Case keeper</source>
        <translation>Kartenzähler</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n shown, %3 left</source>
        <translation>
            <numerusform>%1: %n gezeigt, %3 übrig</numerusform>
            <numerusform>%1: %n gezeigt, %3 übrig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dd::FormBoard</name>
    <message>
        <source>The statistics window cannot open: %1</source>
        <translation>Das Statistikfenster lässt sich nicht öffnen: %1</translation>
    </message>
</context>
<context>
    <name>dd::HelpViewer</name>
    <message>
        <source>The help file %1 was not found in %2.</source>
        <translation>Die Hilfedatei %1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Dust Deal Help</source>
        <translation>Dust-Deal-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Ansagen</translation>
    </message>
</context>
<context>
    <name>dd::HouseRulesDialog</name>
    <message>
        <source>House Rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>A right call of a cat-hop pays</source>
        <translation>Eine richtige Ansage eines Cat-Hops zahlt</translation>
    </message>
    <message>
        <source>&amp;Two to one</source>
        <translation>&amp;Zwei zu eins</translation>
    </message>
    <message>
        <source>&amp;One to one</source>
        <translation>E&amp;ins zu eins</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>&amp;Limit every spot</source>
        <translation>&amp;Limits auf jedem Feld</translation>
    </message>
    <message>
        <source>&amp;Plain limit:</source>
        <translation>&amp;Grundlimit:</translation>
    </message>
    <message>
        <source>Plain limit in checks</source>
        <translation>Grundlimit in Jetons</translation>
    </message>
    <message>
        <source>&amp;No credit: nobody bets more than the checks in hand</source>
        <translation>&amp;Kein Kredit: Niemand setzt Einsätze über die Jetons in der Hand hinaus</translation>
    </message>
    <message>
        <source>Running limit: %1, four times the plain limit, for Parlee winnings left to ride.</source>
        <translation>Laufendes Limit: %1, das Vierfache des Grundlimits, für Paroli-Gewinne, die stehen bleiben.</translation>
    </message>
</context>
<context>
    <name>dd::OddsWindow</name>
    <message>
        <source>Odds</source>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ansage</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Per 100</source>
        <translation>Je 100</translation>
    </message>
    <message>
        <source>Odds of each call of the turn</source>
        <translation>Chancen jeder Ansage des letzten Abzugs</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Your bet</source>
        <translation>Ihr Einsatz</translation>
    </message>
    <message>
        <source>Odds of the next turn for each spot</source>
        <translation>Chancen des nächsten Abzugs für jedes Feld</translation>
    </message>
    <message>
        <source>The deal is over: Play deals anew.</source>
        <translation>Die Taille ist zu Ende: Spielen gibt neu.</translation>
    </message>
    <message>
        <source>Marked: the %1 player&apos;s bets.</source>
        <translation>Markiert: die Einsätze von Spieler %1.</translation>
    </message>
    <message>
        <source>%1 coppered</source>
        <translation>%1 gekupfert</translation>
    </message>
    <message numerus="yes">
        <source>Next turn: %n cards left, %2 ordered pairs of cards.</source>
        <translation>
            <numerusform>Nächster Abzug: %n Karte übrig, %2 geordnete Kartenpaare.</numerusform>
            <numerusform>Nächster Abzug: %n Karten übrig, %2 geordnete Kartenpaare.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 to 1</source>
        <translation>%1 zu 1</translation>
    </message>
    <message>
        <source>&amp;Exact fractions</source>
        <translation>&amp;Exakte Brüche</translation>
    </message>
    <message>
        <source>Decided: the chance that the next turn decides the spot. Win if decided: a plain bet&apos;s chance to win once it is decided. Bank&apos;s edge: what the bank keeps of a decided bet, per 100 checks, a split taking half. Expected: what your bet gains or loses at the next turn, in checks, an odd check of a split going to the bank. Hock: the chance that the rank is the last card in the box.</source>
        <translation>Entschieden: die Chance, dass der nächste Abzug das Feld entscheidet. Gewinn, wenn entschieden: die Chance eines gewöhnlichen Einsatzes, zu gewinnen, sobald er entschieden ist. Vorteil der Bank: was die Bank von einem entschiedenen Einsatz behält, je 100 Jetons, wobei ein Doublet die Hälfte kostet. Erwartung: was Ihr Einsatz beim nächsten Abzug im Mittel gewinnt oder verliert, in Jetons; der ungerade Jeton eines Doublets geht an die Bank. Hock: die Chance, dass die letzte Karte in der Box von diesem Rang ist.</translation>
    </message>
    <message>
        <source>A copper reverses the bet but not the edge: a coppered bet wins where a plain one loses, and the bank keeps the same share.</source>
        <translation>Ein Kupfer kehrt den Einsatz um, nicht den Vorteil: Ein gekupferter Einsatz gewinnt, wo ein gewöhnlicher verliert, und die Bank behält denselben Anteil.</translation>
    </message>
    <message>
        <source>Calling the turn: the player&apos;s card, the banker&apos;s card, the hock</source>
        <translation>Ansage des letzten Abzugs: Karte des Spielers, Karte der Bank, Hock</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Zahlt</translation>
    </message>
    <message>
        <source>Your stake</source>
        <translation>Ihr Einsatz</translation>
    </message>
    <message>
        <source>Decided</source>
        <translation>Entschieden</translation>
    </message>
    <message>
        <source>Win if decided</source>
        <translation>Gewinn, wenn entschieden</translation>
    </message>
    <message>
        <source>Bank&apos;s edge</source>
        <translation>Vorteil der Bank</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartung</translation>
    </message>
    <message>
        <source>Hock</source>
        <translation>Hock</translation>
    </message>
</context>
<context>
    <name>dd::OptionDlg</name>
    <message>
        <source>Collect </source>
        <translation>Kassieren</translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation>Liegen lassen</translation>
    </message>
    <message>
        <source>Parlee</source>
        <translation>Paroli</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Kurzinfos</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Standard Bet</source>
        <translation>Standardeinsatz</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The Banker sees no players, and closes the game.</source>
        <translation>Die Bank sieht keine Spieler und beendet die Partie.</translation>
    </message>
    <message>
        <source>Does the %1 player really want to leave the game?</source>
        <translation>Will Spieler %1 die Partie wirklich verlassen?</translation>
    </message>
    <message>
        <source>Dust Deal Options</source>
        <translation>Dust-Deal-Optionen</translation>
    </message>
</context>
<context>
    <name>dd::SpotDisplay</name>
    <message>
        <source>%1 Player checks</source>
        <translation>Jetons von Spieler %1</translation>
    </message>
    <message>
        <source>no bets</source>
        <translation>keine Einsätze</translation>
    </message>
    <message>
        <source>%1 %2, coppered</source>
        <translation>%1 %2, gekupfert</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n checks</source>
        <translation>
            <numerusform>%n Jeton</numerusform>
            <numerusform>%n Jetons</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, current</source>
        <translation>%1, am Zug</translation>
    </message>
</context>
<context>
    <name>dd::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Each player&apos;s worth after every turn</source>
        <translation>Der Wert jedes Spielers nach jedem Abzug</translation>
    </message>
    <message>
        <source>Turns since start-up</source>
        <translation>Abzüge seit dem Start</translation>
    </message>
    <message>
        <source>Worth in checks</source>
        <translation>Wert in Jetons</translation>
    </message>
    <message>
        <source>Plot of each player&apos;s worth after every turn</source>
        <translation>Verlauf des Werts jedes Spielers nach jedem Abzug</translation>
    </message>
    <message>
        <source>Each player&apos;s evening</source>
        <translation>Der Abend jedes Spielers</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Turns settled</source>
        <translation>Abgerechnete Abzüge</translation>
    </message>
    <message>
        <source>Checks won</source>
        <translation>Jetons gewonnen</translation>
    </message>
    <message>
        <source>Checks lost</source>
        <translation>Jetons verloren</translation>
    </message>
    <message>
        <source>Lost to splits</source>
        <translation>An Doublets verloren</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Bester Abzug</translation>
    </message>
    <message>
        <source>Worst turn</source>
        <translation>Schlechtester Abzug</translation>
    </message>
    <message>
        <source>Worth now</source>
        <translation>Wert jetzt</translation>
    </message>
</context>
<context>
    <name>dd::TurnCallCommand</name>
    <message>
        <source>You have no checks to call the turn.</source>
        <translation>Sie haben keine Jetons, um den letzten Abzug anzusagen.</translation>
    </message>
</context>
</TS>
