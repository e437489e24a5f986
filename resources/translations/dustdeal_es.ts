<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BettingCommands</name>
    <message>
        <source>&amp;Place Bets</source>
        <translation>&amp;Apostar</translation>
    </message>
    <message>
        <source>&amp;Pull</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>&amp;Pull Bets</source>
        <translation>&amp;Retirar apuestas</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>A&amp;postar</translation>
    </message>
    <message>
        <source>%1 player has %2</source>
        <translation>El jugador %1 tiene %2</translation>
    </message>
    <message>
        <source>You have no bet here to copper.</source>
        <translation>No tiene aquí ninguna apuesta a la que poner cobre.</translation>
    </message>
    <message>
        <source>%1 uncoppered</source>
        <translation>%1 ya no lleva cobre</translation>
    </message>
    <message>
        <source>%1 coppered</source>
        <translation>%1 lleva cobre</translation>
    </message>
    <message>
        <source>%1 placed %2</source>
        <translation>%1 sube %2</translation>
    </message>
    <message>
        <source>You have no checks here to pull.</source>
        <translation>No tiene aquí fichas que retirar.</translation>
    </message>
    <message>
        <source>%1 pulled %2</source>
        <translation>%1 baja %2</translation>
    </message>
    <message>
        <source>You have no checks in hand, and the house gives no credit.</source>
        <translation>No tiene fichas en la mano, y la casa no da crédito.</translation>
    </message>
    <message>
        <source>The house limit on a spot is %1: your %2 would stand at %3.</source>
        <translation>El límite de la casa por casilla es %1: su %2 quedaría en %3.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>Copper to bet to lose</source>
        <translation>Cobre: apostar a perder</translation>
    </message>
    <message>
        <source>Pulling bets</source>
        <translation>Retirando apuestas</translation>
    </message>
    <message>
        <source>Placing bets</source>
        <translation>Apostando</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>&amp;Copper</source>
        <translation>&amp;Cobre</translation>
    </message>
</context>
<context>
    <name>BoardProgram</name>
    <message>
        <source>Unable to load the resource %1.</source>
        <translation>No se puede cargar el recurso %1.</translation>
    </message>
    <message>
        <source>Dust Deal cannot start: %1</source>
        <translation>Dust Deal no puede iniciarse: %1</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 its rank, %2 its suit.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Save the table before leaving?</source>
        <translation>¿Guardar la mesa antes de salir?</translation>
    </message>
</context>
<context>
    <name>GameLog</name>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Pull &amp;All Bets</source>
        <translation>Retirar &amp;todas las apuestas</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;About Dust Deal...</source>
        <translation>&amp;Acerca de Dust Deal...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Call the &amp;Turn...</source>
        <translation>Cantar la última &amp;jugada...</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Probabilidades</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>Reglas de la &amp;casa...</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to read %1: the file is too large</source>
        <translation>No se puede leer %1: el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>Unable to read %1: the file is not valid UTF-16 text</source>
        <translation>No se puede leer %1: el archivo no es un texto UTF-16 válido</translation>
    </message>
    <message>
        <source>Unable to write to %1: another copy of Dust Deal is saving the same file</source>
        <translation>No se puede escribir en %1: otra copia de Dust Deal está guardando el mismo archivo</translation>
    </message>
    <message>
        <source>Unable to write to %1: the file would be too large</source>
        <translation>No se puede escribir en %1: el archivo sería demasiado grande</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2 is not a regular file, so nothing will be saved</source>
        <translation>No se puede escribir en %1: %2 no es un archivo normal, así que no se guardará nada</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 cannot be created, so nothing will be saved</source>
        <translation>No se puede escribir en %1: no se puede crear la carpeta %2, así que no se guardará nada</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 cannot be written, so nothing will be saved</source>
        <translation>No se puede escribir en %1: no se puede escribir en la carpeta %2, así que no se guardará nada</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to find the program&apos;s folder or a home folder</source>
        <translation>No se encuentra ni la carpeta del programa ni una carpeta personal</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <translation>%1 en mano</translation>
    </message>
    <message>
        <source>nothing on the %1</source>
        <translation>nada en %1</translation>
    </message>
    <message>
        <source>%1 coppered on the %2</source>
        <translation>%1 con cobre en %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>New deal: the soda is %1.</source>
        <translation>Nueva mano: la soda es %1.</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 gana %2</translation>
    </message>
    <message>
        <source>%1 loses %2</source>
        <translation>%1 pierde %2</translation>
    </message>
    <message>
        <source>Turn %1: player&apos;s card %2, banker&apos;s card %3.</source>
        <translation>Jugada %1: carta del jugador %2, carta de la banca %3.</translation>
    </message>
    <message>
        <source>The deal is over.</source>
        <translation>La mano ha terminado.</translation>
    </message>
    <message>
        <source>bets pulled</source>
        <translation>apuestas retiradas</translation>
    </message>
    <message>
        <source>%1 on the layout</source>
        <translation>%1 en el tapete</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 is playing, %2</source>
        <translation>Juega %1, %2</translation>
    </message>
    <message>
        <source>Placing bets</source>
        <translation>Apostar</translation>
    </message>
    <message>
        <source>Pulling bets</source>
        <translation>Retirar apuestas</translation>
    </message>
    <message>
        <source>Copper armed</source>
        <translation>Cobre preparado</translation>
    </message>
    <message>
        <source>Copper off</source>
        <translation>Cobre desactivado</translation>
    </message>
    <message>
        <source>bet mode Maintain</source>
        <translation>modo de apuesta Mantener</translation>
    </message>
    <message>
        <source>bet mode Parlee</source>
        <translation>modo de apuesta Paroli</translation>
    </message>
    <message>
        <source>bet mode Collect</source>
        <translation>modo de apuesta Cobrar</translation>
    </message>
    <message>
        <source>placing bets</source>
        <translation>apostar</translation>
    </message>
    <message>
        <source>pulling bets</source>
        <translation>retirar apuestas</translation>
    </message>
    <message>
        <source>copper armed</source>
        <translation>cobre preparado</translation>
    </message>
    <message>
        <source>copper off</source>
        <translation>cobre desactivado</translation>
    </message>
    <message>
        <source>%1 is playing: %2, %3 on the layout; %4, %5; %6. %7</source>
        <translation>Juega %1: %2, %3 en el tapete; %4, %5; %6. %7</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cards to come: %1.</source>
        <translation>Cartas por salir: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left.</source>
        <translation>
            <numerusform>Queda %n carta.</numerusform>
            <numerusform>Quedan %n cartas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsLibrary</name>
    <message>
        <source>%1 is not Dust Deal&apos;s statistics library.</source>
        <translation>%1 no es la biblioteca de estadísticas de Dust Deal.</translation>
    </message>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>No se encontró %1 en %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Released 22 December 2026</source>
        <translation>Publicado el 22 de diciembre de 2026</translation>
    </message>
    <message>
        <source>The Dust Deal Developers</source>
        <translation>Los desarrolladores de Dust Deal</translation>
    </message>
    <message>
        <source>P.O. Box 1859</source>
        <translation>Apartado de correos 1859</translation>
    </message>
    <message>
        <source>Dry Wash Junction, Nevada Territory</source>
        <translation>Dry Wash Junction, Territorio de Nevada</translation>
    </message>
    <message>
        <source>The bank never sleeps, but it does blink.</source>
        <translation>La banca nunca duerme, pero sí parpadea.</translation>
    </message>
    <message>
        <source>The Dry Wash Boys present...</source>
        <translation>Los Dry Wash Boys presentan...</translation>
    </message>
    <message>
        <source>AN EDUCATIONAL EXPOSITION</source>
        <translation>UNA EXPOSICIÓN EDUCATIVA</translation>
    </message>
    <message>
        <source>DESIGNED TO</source>
        <translation>CONCEBIDA PARA</translation>
    </message>
    <message>
        <source>INSTRUCT THE YOUTH</source>
        <translation>ENSEÑAR A LA JUVENTUD</translation>
    </message>
    <message>
        <source>TO AVOID</source>
        <translation>A EVITAR</translation>
    </message>
    <message>
        <source>ALL FORMS OF GAMBLING</source>
        <translation>TODO JUEGO DE AZAR</translation>
    </message>
    <message>
        <source>Ace bet</source>
        <translation>Apuesta al As</translation>
    </message>
    <message>
        <source>Deuce bet</source>
        <translation>Apuesta al Dos</translation>
    </message>
    <message>
        <source>Trey bet</source>
        <translation>Apuesta al Tres</translation>
    </message>
    <message>
        <source>Four bet</source>
        <translation>Apuesta al Cuatro</translation>
    </message>
    <message>
        <source>Five bet</source>
        <translation>Apuesta al Cinco</translation>
    </message>
    <message>
        <source>Six bet</source>
        <translation>Apuesta al Seis</translation>
    </message>
    <message>
        <source>Seven bet</source>
        <translation>Apuesta al Siete</translation>
    </message>
    <message>
        <source>Eight bet</source>
        <translation>Apuesta al Ocho</translation>
    </message>
    <message>
        <source>Nine bet</source>
        <translation>Apuesta al Nueve</translation>
    </message>
    <message>
        <source>Ten bet</source>
        <translation>Apuesta al Diez</translation>
    </message>
    <message>
        <source>Jack bet</source>
        <translation>Apuesta a la Jota</translation>
    </message>
    <message>
        <source>Queen bet</source>
        <translation>Apuesta a la Reina</translation>
    </message>
    <message>
        <source>King bet</source>
        <translation>Apuesta al Rey</translation>
    </message>
    <message>
        <source>High Card bet</source>
        <translation>Apuesta a carta alta</translation>
    </message>
    <message>
        <source>Ace &amp; Deuce bet</source>
        <translation>Apuesta al As y al Dos</translation>
    </message>
    <message>
        <source>Deuce &amp; Trey bet</source>
        <translation>Apuesta al Dos y al Tres</translation>
    </message>
    <message>
        <source>Trey &amp; Four bet</source>
        <translation>Apuesta al Tres y al Cuatro</translation>
    </message>
    <message>
        <source>Four &amp; Five bet</source>
        <translation>Apuesta al Cuatro y al Cinco</translation>
    </message>
    <message>
        <source>Five &amp; Six bet</source>
        <translation>Apuesta al Cinco y al Seis</translation>
    </message>
    <message>
        <source>Six &amp; Seven bet</source>
        <translation>Apuesta al Seis y al Siete</translation>
    </message>
    <message>
        <source>Seven &amp; Eight</source>
        <translation>Apuesta al Siete y al Ocho</translation>
    </message>
    <message>
        <source>Eight &amp; Nine bet</source>
        <translation>Apuesta al Ocho y al Nueve</translation>
    </message>
    <message>
        <source>Nine &amp; Ten bet</source>
        <translation>Apuesta al Nueve y al Diez</translation>
    </message>
    <message>
        <source>Ten &amp; Jack bet</source>
        <translation>Apuesta al Diez y a la Jota</translation>
    </message>
    <message>
        <source>Jack &amp; Queen bet</source>
        <translation>Apuesta a la Jota y la Reina</translation>
    </message>
    <message>
        <source>Queen &amp; King bet</source>
        <translation>Apuesta a la Reina y al Rey</translation>
    </message>
    <message>
        <source>Ace &amp; King bet</source>
        <translation>Apuesta al Rey y al As</translation>
    </message>
    <message>
        <source>Deuce &amp; Queen bet</source>
        <translation>Apuesta al Dos y a la Reina</translation>
    </message>
    <message>
        <source>Trey &amp; Jack bet</source>
        <translation>Apuesta al Tres y a la Jota</translation>
    </message>
    <message>
        <source>Four &amp; Ten bet</source>
        <translation>Apuesta al Cuatro y al Diez</translation>
    </message>
    <message>
        <source>Five &amp; Nine bet</source>
        <translation>Apuesta al Cinco y al Nueve</translation>
    </message>
    <message>
        <source>Six &amp; Eight bet</source>
        <translation>Apuesta al Seis y al Ocho</translation>
    </message>
    <message>
        <source>Ace &amp; trey</source>
        <translation>Apuesta al As y al Tres</translation>
    </message>
    <message>
        <source>Deuce &amp; four bet</source>
        <translation>Apuesta al Dos y al Cuatro</translation>
    </message>
    <message>
        <source>Trey &amp; five bet</source>
        <translation>Apuesta al Tres y al Cinco</translation>
    </message>
    <message>
        <source>Four &amp; six bet</source>
        <translation>Apuesta al Cuatro y al Seis</translation>
    </message>
    <message>
        <source>Five &amp; seven bet</source>
        <translation>Apuesta al Cinco y al Siete</translation>
    </message>
    <message>
        <source>Seven &amp; nine bet</source>
        <translation>Apuesta al Siete y al Nueve</translation>
    </message>
    <message>
        <source>Eight &amp; ten bet</source>
        <translation>Apuesta al Ocho y al Diez</translation>
    </message>
    <message>
        <source>Nine &amp; jack bet</source>
        <translation>Apuesta al Nueve y a la Jota</translation>
    </message>
    <message>
        <source>Ten &amp; queen bet</source>
        <translation>Apuesta al Diez y a la Reina</translation>
    </message>
    <message>
        <source>Jack &amp; king bet</source>
        <translation>Apuesta a la Jota y al Rey</translation>
    </message>
    <message>
        <source>Ace &amp; queen bet</source>
        <translation>Apuesta al As y a la Reina</translation>
    </message>
    <message>
        <source>Deuce &amp; Jack bet</source>
        <translation>Apuesta al Dos y a la Jota</translation>
    </message>
    <message>
        <source>Trey &amp; Ten bet</source>
        <translation>Apuesta al Tres y al Diez</translation>
    </message>
    <message>
        <source>Four &amp; Nine bet</source>
        <translation>Apuesta al Cuatro y al Nueve</translation>
    </message>
    <message>
        <source>Five &amp; Eight bet</source>
        <translation>Apuesta al Cinco y al Ocho</translation>
    </message>
    <message>
        <source>Deuce &amp; King bet</source>
        <translation>Apuesta al Dos y al Rey</translation>
    </message>
    <message>
        <source>Trey &amp; Queen bet</source>
        <translation>Apuesta al Tres y a la Reina</translation>
    </message>
    <message>
        <source>Four &amp; Jack bet</source>
        <translation>Apuesta al Cuatro y a la Jota</translation>
    </message>
    <message>
        <source>Five &amp; Ten bet</source>
        <translation>Apuesta al Cinco y al Diez</translation>
    </message>
    <message>
        <source>Six &amp; Nine bet</source>
        <translation>Apuesta al Seis y al Nueve</translation>
    </message>
    <message>
        <source>Even card bet</source>
        <translation>Apuesta a carta par</translation>
    </message>
    <message>
        <source>Odd card bet</source>
        <translation>Apuesta a carta impar</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Estaño</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Latón</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Uva</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cereza</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Mar</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>%1 player is broke. Take a break until the next game.</source>
        <translation>El jugador %1 está arruinado. Descanse hasta la próxima partida.</translation>
    </message>
    <message>
        <source>%1 player starts %2</source>
        <translation>El jugador %1 empieza con %2</translation>
    </message>
    <message>
        <source>%1 player ends %2</source>
        <translation>El jugador %1 termina con %2</translation>
    </message>
    <message>
        <source>%1 cops %2</source>
        <translation>%1 con cobre: %2</translation>
    </message>
    <message>
        <source>%1 collects %2</source>
        <translation>%1 rinde %2</translation>
    </message>
    <message>
        <source>%1 player calls %2</source>
        <translation>El jugador %1 canta: %2</translation>
    </message>
    <message>
        <source>%1 player withdraws the call</source>
        <translation>El jugador %1 retira su canto</translation>
    </message>
    <message>
        <source>The hock is the %1 of %2</source>
        <translation>Carta del hock: %1 de %2</translation>
    </message>
    <message>
        <source>%1 player&apos;s call wins %2</source>
        <translation>El canto del jugador %1 gana %2</translation>
    </message>
    <message>
        <source>%1 player&apos;s call loses %2</source>
        <translation>El canto del jugador %1 pierde %2</translation>
    </message>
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
        <translation>picas</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
</context>
<context>
    <name>dd::AboutBox</name>
    <message>
        <source>Frontier Edition</source>
        <translation>Edición de la Frontera</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright %1 %2</source>
        <translation>Copyright %1 %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>dd::CallTurnDialog</name>
    <message>
        <source>Call the Turn</source>
        <translation>Cantar la última jugada</translation>
    </message>
    <message>
        <source>Orders of the last three cards</source>
        <translation>Órdenes de las tres últimas cartas</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Cantar</translation>
    </message>
    <message>
        <source>&amp;Withdraw the Call</source>
        <translation>&amp;Retirar el canto</translation>
    </message>
    <message>
        <source>A right call pays one to one.</source>
        <translation>Un canto acertado paga uno a uno.</translation>
    </message>
    <message>
        <source>A right call pays four to one.</source>
        <translation>Un canto acertado paga cuatro a uno.</translation>
    </message>
    <message>
        <source>Staked: %1.</source>
        <translation>Apostado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n checks</source>
        <translation>
            <numerusform>%n ficha</numerusform>
            <numerusform>%n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stake:</source>
        <translation>&amp;Apuesta:</translation>
    </message>
    <message>
        <source>Stake in checks</source>
        <translation>Apuesta en fichas</translation>
    </message>
    <message>
        <source>%1 player, call the order of the last three cards: the player&apos;s card, the banker&apos;s card, then the hock.</source>
        <translation>Jugador %1, cante el orden de las tres últimas cartas: la carta del jugador, la carta de la banca y después el hock.</translation>
    </message>
    <message>
        <source>%1 player has called %2 (the player&apos;s card, the banker&apos;s card, then the hock).</source>
        <translation>El jugador %1 ha cantado %2 (la carta del jugador, la carta de la banca y después el hock).</translation>
    </message>
    <message>
        <source>A right call pays two to one.</source>
        <translation>Un canto acertado paga dos a uno.</translation>
    </message>
</context>
<context>
    <name>dd::CardDisplay</name>
    <message>
        <source>Bankers card</source>
        <translation>Carta de la banca</translation>
    </message>
    <message>
        <source>Players card</source>
        <translation>Carta del jugador</translation>
    </message>
    <message>
        <source>Banker</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Soda</source>
        <translation>Soda</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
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
        <translation>Contador de cartas</translation>
    </message>
    <message>
        <source>Case keeper</source>
        <translation>Contador de cartas</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n shown, %3 left</source>
        <translation>
            <numerusform>%1: %n salida, %3 por salir</numerusform>
            <numerusform>%1: %n salidas, %3 por salir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dd::FormBoard</name>
    <message>
        <source>The statistics window cannot open: %1</source>
        <translation>No se puede abrir la ventana de estadísticas: %1</translation>
    </message>
</context>
<context>
    <name>dd::HelpViewer</name>
    <message>
        <source>The help file %1 was not found in %2.</source>
        <translation>No se encontró el archivo de ayuda %1 en %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Dust Deal Help</source>
        <translation>Ayuda de Dust Deal</translation>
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
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>dd::HouseRulesDialog</name>
    <message>
        <source>House Rules</source>
        <translation>Reglas de la casa</translation>
    </message>
    <message>
        <source>A right call of a cat-hop pays</source>
        <translation>Un canto acertado de un cat-hop paga</translation>
    </message>
    <message>
        <source>&amp;Two to one</source>
        <translation>&amp;Dos a uno</translation>
    </message>
    <message>
        <source>&amp;One to one</source>
        <translation>&amp;Uno a uno</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>&amp;Limit every spot</source>
        <translation>&amp;Limitar cada casilla</translation>
    </message>
    <message>
        <source>&amp;Plain limit:</source>
        <translation>Límite &amp;normal:</translation>
    </message>
    <message>
        <source>Plain limit in checks</source>
        <translation>Límite normal en fichas</translation>
    </message>
    <message>
        <source>&amp;No credit: nobody bets more than the checks in hand</source>
        <translation>Sin &amp;crédito: nadie apuesta más que las fichas en mano</translation>
    </message>
    <message>
        <source>Running limit: %1, four times the plain limit, for Parlee winnings left to ride.</source>
        <translation>Límite corrido: %1, cuatro veces el límite normal, para las ganancias de paroli que siguen en juego.</translation>
    </message>
</context>
<context>
    <name>dd::OddsWindow</name>
    <message>
        <source>Odds</source>
        <translation>Probabilidades</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Per 100</source>
        <translation>Por 100</translation>
    </message>
    <message>
        <source>Odds of each call of the turn</source>
        <translation>Probabilidades de cada canto de la última jugada</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Your bet</source>
        <translation>Su apuesta</translation>
    </message>
    <message>
        <source>Odds of the next turn for each spot</source>
        <translation>Probabilidades de la próxima jugada para cada casilla</translation>
    </message>
    <message>
        <source>The deal is over: Play deals anew.</source>
        <translation>La mano ha terminado: Jugar reparte de nuevo.</translation>
    </message>
    <message>
        <source>Marked: the %1 player&apos;s bets.</source>
        <translation>Marcadas: las apuestas del jugador %1.</translation>
    </message>
    <message>
        <source>%1 coppered</source>
        <translation>%1 con cobre</translation>
    </message>
    <message numerus="yes">
        <source>Next turn: %n cards left, %2 ordered pairs of cards.</source>
        <translation>
            <numerusform>Próxima jugada: queda %n carta, %2 pares ordenados de cartas.</numerusform>
            <numerusform>Próxima jugada: quedan %n cartas, %2 pares ordenados de cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 to 1</source>
        <translation>%1 a 1</translation>
    </message>
    <message>
        <source>&amp;Exact fractions</source>
        <translation>Fracciones &amp;exactas</translation>
    </message>
    <message>
        <source>Decided: the chance that the next turn decides the spot. Win if decided: a plain bet&apos;s chance to win once it is decided. Bank&apos;s edge: what the bank keeps of a decided bet, per 100 checks, a split taking half. Expected: what your bet gains or loses at the next turn, in checks, an odd check of a split going to the bank. Hock: the chance that the rank is the last card in the box.</source>
        <translation>Decidida: la probabilidad de que la próxima jugada decida la casilla. Gana si se decide: la probabilidad de que una apuesta normal gane una vez decidida. Ventaja de la banca: lo que la banca se queda de una apuesta decidida, por 100 fichas, llevándose un empate la mitad. Esperanza: lo que su apuesta gana o pierde de media en la próxima jugada, en fichas; la ficha impar de un empate va a la banca. Hock: la probabilidad de que la última carta de la caja sea de ese valor.</translation>
    </message>
    <message>
        <source>A copper reverses the bet but not the edge: a coppered bet wins where a plain one loses, and the bank keeps the same share.</source>
        <translation>El cobre invierte la apuesta, no la ventaja: una apuesta con cobre gana donde una normal pierde, y la banca se queda la misma parte.</translation>
    </message>
    <message>
        <source>Calling the turn: the player&apos;s card, the banker&apos;s card, the hock</source>
        <translation>Cantar la última jugada: carta del jugador, carta de la banca, hock</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Your stake</source>
        <translation>Su apuesta</translation>
    </message>
    <message>
        <source>Decided</source>
        <translation>Decidida</translation>
    </message>
    <message>
        <source>Win if decided</source>
        <translation>Gana si se decide</translation>
    </message>
    <message>
        <source>Bank&apos;s edge</source>
        <translation>Ventaja de la banca</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperanza</translation>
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
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Parlee</source>
        <translation>Paroli</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>Standard Bet</source>
        <translation>Apuesta base</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The Banker sees no players, and closes the game.</source>
        <translation>La banca no ve jugadores y cierra la partida.</translation>
    </message>
    <message>
        <source>Does the %1 player really want to leave the game?</source>
        <translation>¿De verdad quiere el jugador %1 dejar la partida?</translation>
    </message>
    <message>
        <source>Dust Deal Options</source>
        <translation>Opciones de Dust Deal</translation>
    </message>
</context>
<context>
    <name>dd::SpotDisplay</name>
    <message>
        <source>%1 Player checks</source>
        <translation>Fichas del jugador %1</translation>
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
    <message numerus="yes">
        <source>%n checks</source>
        <translation>
            <numerusform>%n ficha</numerusform>
            <numerusform>%n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, current</source>
        <translation>%1, en juego</translation>
    </message>
</context>
<context>
    <name>dd::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Each player&apos;s worth after every turn</source>
        <translation>El valor de cada jugador tras cada jugada</translation>
    </message>
    <message>
        <source>Turns since start-up</source>
        <translation>Jugadas desde el inicio</translation>
    </message>
    <message>
        <source>Worth in checks</source>
        <translation>Valor en fichas</translation>
    </message>
    <message>
        <source>Plot of each player&apos;s worth after every turn</source>
        <translation>Gráfico del valor de cada jugador tras cada jugada</translation>
    </message>
    <message>
        <source>Each player&apos;s evening</source>
        <translation>La velada de cada jugador</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Turns settled</source>
        <translation>Jugadas liquidadas</translation>
    </message>
    <message>
        <source>Checks won</source>
        <translation>Fichas ganadas</translation>
    </message>
    <message>
        <source>Checks lost</source>
        <translation>Fichas perdidas</translation>
    </message>
    <message>
        <source>Lost to splits</source>
        <translation>Perdidas en empates</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Worst turn</source>
        <translation>Peor jugada</translation>
    </message>
    <message>
        <source>Worth now</source>
        <translation>Valor actual</translation>
    </message>
</context>
<context>
    <name>dd::TurnCallCommand</name>
    <message>
        <source>You have no checks to call the turn.</source>
        <translation>No tiene fichas para cantar la última jugada.</translation>
    </message>
</context>
</TS>
