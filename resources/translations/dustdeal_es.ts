<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BettingCommands</name>
    <message>
        <source>&amp;Place Bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pull Bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 player has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no bet here to copper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uncoppered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 coppered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 placed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no checks here to pull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pulled %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>Copper to bet to lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulling bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardProgram</name>
    <message>
        <source>Unable to load the resource %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust Deal cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Deuce</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Trey</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 its rank, %2 its suit.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>GameLog</name>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pull Bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull &amp;All Bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Dust Deal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to find the program&apos;s folder or a home folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Released 22 December 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dust Deal Developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.O. Box 1859</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Wash Junction, Nevada Territory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank never sleeps, but it does blink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dry Wash Boys present...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AN EDUCATIONAL EXPOSITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESIGNED TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTRUCT THE YOUTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO AVOID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL FORMS OF GAMBLING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Card bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace &amp; Deuce bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; Trey bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; Four bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; Five bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; Six bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six &amp; Seven bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven &amp; Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight &amp; Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine &amp; Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten &amp; Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack &amp; Queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen &amp; King bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace &amp; King bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; Queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six &amp; Eight bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace &amp; trey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; four bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; five bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; six bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; seven bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven &amp; nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight &amp; ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine &amp; jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten &amp; queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack &amp; king bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace &amp; queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; Eight bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; King bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; Queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six &amp; Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even card bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd card bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>%1 player is broke. Take a break until the next game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 player starts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 player ends %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cops %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 collects %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 player calls %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 player withdraws the call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hock is the %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 player&apos;s call wins %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 player&apos;s call loses %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dd::AboutBox</name>
    <message>
        <source>Frontier Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dd::CardDisplay</name>
    <message>
        <source>Bankers card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soda: %1</source>
        <translation>Soda: %1</translation>
    </message>
    <message>
        <source>Player&apos;s card: %1</source>
        <translation>Carta del jugador: %1</translation>
    </message>
    <message>
        <source>Banker&apos;s card: %1</source>
        <translation>Carta de la banca: %1</translation>
    </message>
</context>
<context>
    <name>dd::CaseKeeper</name>
    <message>
        <source>Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case keeper</source>
        <translation>Contador de cartas</translation>
    </message>
    <message>
        <source>%1 %2 shown, %3 left</source>
        <translation>%1 %2 salidas, quedan %3</translation>
    </message>
</context>
<context>
    <name>dd::HelpViewer</name>
    <message>
        <source>The help file %1 was not found in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust Deal Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>dd::OptionDlg</name>
    <message>
        <source>Collect </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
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
    <message>
        <source>The Banker sees no players, and closes the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does the %1 player really want to leave the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust Deal Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dd::SpotDisplay</name>
    <message>
        <source>%1 Player checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no bets</source>
        <translation>sin apuestas</translation>
    </message>
    <message>
        <source>%1 %2, coppered</source>
        <translation>%1 %2, con cobre</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 fichas</translation>
    </message>
</context>
</TS>
