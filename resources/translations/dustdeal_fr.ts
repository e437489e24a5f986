<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BettingCommands</name>
    <message>
        <source>&amp;Place Bets</source>
        <translation>&amp;Placer les mises</translation>
    </message>
    <message>
        <source>&amp;Pull</source>
        <translation>Re&amp;prendre</translation>
    </message>
    <message>
        <source>&amp;Pull Bets</source>
        <translation>Re&amp;prendre les mises</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>&amp;Placer</translation>
    </message>
    <message>
        <source>%1 player has %2</source>
        <translation>Le joueur %1 a %2</translation>
    </message>
    <message>
        <source>You have no bet here to copper.</source>
        <translation>Vous n’avez ici aucune mise à cuivrer.</translation>
    </message>
    <message>
        <source>%1 uncoppered</source>
        <translation>%1, cuivre retiré</translation>
    </message>
    <message>
        <source>%1 coppered</source>
        <translation>%1 cuivrée</translation>
    </message>
    <message>
        <source>%1 placed %2</source>
        <translation>%1&#xa0;: placement de %2</translation>
    </message>
    <message>
        <source>You have no checks here to pull.</source>
        <translation>Vous n’avez ici aucun jeton à reprendre.</translation>
    </message>
    <message>
        <source>%1 pulled %2</source>
        <translation>%1&#xa0;: reprise de %2</translation>
    </message>
    <message>
        <source>You have no checks in hand, and the house gives no credit.</source>
        <translation>Vous n’avez pas de jetons en main, et la maison ne fait pas crédit.</translation>
    </message>
    <message>
        <source>The house limit on a spot is %1: your %2 would stand at %3.</source>
        <translation>La limite de la maison par case est de %1&#xa0;: votre %2 passerait à %3.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>Copper to bet to lose</source>
        <translation>Cuivre&#xa0;: miser pour perdre</translation>
    </message>
    <message>
        <source>Pulling bets</source>
        <translation>Reprise des mises</translation>
    </message>
    <message>
        <source>Placing bets</source>
        <translation>Placement des mises</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>&amp;Copper</source>
        <translation>&amp;Cuivre</translation>
    </message>
</context>
<context>
    <name>BoardProgram</name>
    <message>
        <source>Unable to load the resource %1.</source>
        <translation>Impossible de charger la ressource %1.</translation>
    </message>
    <message>
        <source>Dust Deal cannot start: %1</source>
        <translation>Dust Deal ne peut pas démarrer&#xa0;: %1</translation>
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
        <translation>Enregistrer la table avant de partir&#x202f;?</translation>
    </message>
</context>
<context>
    <name>GameLog</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Pull &amp;All Bets</source>
        <translation>Reprendre &amp;toutes les mises</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;About Dust Deal...</source>
        <translation>À &amp;propos de Dust Deal...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Call the &amp;Turn...</source>
        <translation>Annoncer le dernier &amp;coup...</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Chances</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>Règles de la &amp;maison...</translation>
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
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to read %1: the file is too large</source>
        <translation>Impossible de lire %1&#xa0;: le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>Unable to read %1: the file is not valid UTF-16 text</source>
        <translation>Impossible de lire %1&#xa0;: le fichier n’est pas un texte UTF-16 valide</translation>
    </message>
    <message>
        <source>Unable to write to %1: another copy of Dust Deal is saving the same file</source>
        <translation>Impossible d’écrire dans %1&#xa0;: une autre copie de Dust Deal enregistre le même fichier</translation>
    </message>
    <message>
        <source>Unable to write to %1: the file would be too large</source>
        <translation>Impossible d’écrire dans %1&#xa0;: le fichier serait trop volumineux</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2 is not a regular file, so nothing will be saved</source>
        <translation>Impossible d’écrire dans %1&#xa0;: %2 n’est pas un fichier ordinaire, rien ne sera donc enregistré</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 cannot be created, so nothing will be saved</source>
        <translation>Impossible d’écrire dans %1&#xa0;: le dossier %2 ne peut pas être créé, rien ne sera donc enregistré</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 cannot be written, so nothing will be saved</source>
        <translation>Impossible d’écrire dans %1&#xa0;: le dossier %2 n’est pas accessible en écriture, rien ne sera donc enregistré</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to find the program&apos;s folder or a home folder</source>
        <translation>Impossible de trouver le dossier du programme ou un dossier personnel</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <translation>%1 en main</translation>
    </message>
    <message>
        <source>nothing on the %1</source>
        <translation>rien sur %1</translation>
    </message>
    <message>
        <source>%1 coppered on the %2</source>
        <translation>%1 cuivrée sur %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>New deal: the soda is %1.</source>
        <translation>Nouvelle taille&#xa0;: la soda est %1.</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 gagne %2</translation>
    </message>
    <message>
        <source>%1 loses %2</source>
        <translation>%1 perd %2</translation>
    </message>
    <message>
        <source>Turn %1: player&apos;s card %2, banker&apos;s card %3.</source>
        <translation>Coup %1&#xa0;: carte du joueur %2, carte de la banque %3.</translation>
    </message>
    <message>
        <source>The deal is over.</source>
        <translation>La taille est finie.</translation>
    </message>
    <message>
        <source>bets pulled</source>
        <translation>mises reprises</translation>
    </message>
    <message>
        <source>%1 on the layout</source>
        <translation>%1 sur le tableau</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1 is playing, %2</source>
        <translation>%1 joue, %2</translation>
    </message>
    <message>
        <source>Placing bets</source>
        <translation>Placer les mises</translation>
    </message>
    <message>
        <source>Pulling bets</source>
        <translation>Reprendre les mises</translation>
    </message>
    <message>
        <source>Copper armed</source>
        <translation>Cuivre prêt</translation>
    </message>
    <message>
        <source>Copper off</source>
        <translation>Cuivre désactivé</translation>
    </message>
    <message>
        <source>bet mode Maintain</source>
        <translation>mode de mise Maintenir</translation>
    </message>
    <message>
        <source>bet mode Parlee</source>
        <translation>mode de mise Paroli</translation>
    </message>
    <message>
        <source>bet mode Collect</source>
        <translation>mode de mise Encaisser</translation>
    </message>
    <message>
        <source>placing bets</source>
        <translation>placer les mises</translation>
    </message>
    <message>
        <source>pulling bets</source>
        <translation>reprendre les mises</translation>
    </message>
    <message>
        <source>copper armed</source>
        <translation>cuivre prêt</translation>
    </message>
    <message>
        <source>copper off</source>
        <translation>cuivre désactivé</translation>
    </message>
    <message>
        <source>%1 is playing: %2, %3 on the layout; %4, %5; %6. %7</source>
        <translation>%1 joue&#xa0;: %2, %3 sur le tableau&#x202f;; %4, %5&#x202f;; %6. %7</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cards to come: %1.</source>
        <translation>Cartes à venir&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left.</source>
        <translation>
            <numerusform>%n carte restante.</numerusform>
            <numerusform>%n cartes restantes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsLibrary</name>
    <message>
        <source>%1 is not Dust Deal&apos;s statistics library.</source>
        <translation>%1 n’est pas la bibliothèque de statistiques de Dust Deal.</translation>
    </message>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>%1 est introuvable dans %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Released 22 December 2026</source>
        <translation>Paru le 22 décembre 2026</translation>
    </message>
    <message>
        <source>The Dust Deal Developers</source>
        <translation>Les développeurs de Dust Deal</translation>
    </message>
    <message>
        <source>P.O. Box 1859</source>
        <translation>Boîte postale 1859</translation>
    </message>
    <message>
        <source>Dry Wash Junction, Nevada Territory</source>
        <translation>Dry Wash Junction, Territoire du Nevada</translation>
    </message>
    <message>
        <source>The bank never sleeps, but it does blink.</source>
        <translation>La banque ne dort jamais, mais cligne des yeux.</translation>
    </message>
    <message>
        <source>The Dry Wash Boys present...</source>
        <translation>Les Dry Wash Boys présentent...</translation>
    </message>
    <message>
        <source>AN EDUCATIONAL EXPOSITION</source>
        <translation>UNE EXPOSITION ÉDUCATIVE</translation>
    </message>
    <message>
        <source>DESIGNED TO</source>
        <translation>CONÇUE POUR</translation>
    </message>
    <message>
        <source>INSTRUCT THE YOUTH</source>
        <translation>APPRENDRE À LA JEUNESSE</translation>
    </message>
    <message>
        <source>TO AVOID</source>
        <translation>À ÉVITER</translation>
    </message>
    <message>
        <source>ALL FORMS OF GAMBLING</source>
        <translation>TOUT JEU D’ARGENT</translation>
    </message>
    <message>
        <source>Ace bet</source>
        <translation>Mise sur l’As</translation>
    </message>
    <message>
        <source>Deuce bet</source>
        <translation>Mise sur le Deux</translation>
    </message>
    <message>
        <source>Trey bet</source>
        <translation>Mise sur le Trois</translation>
    </message>
    <message>
        <source>Four bet</source>
        <translation>Mise sur le Quatre</translation>
    </message>
    <message>
        <source>Five bet</source>
        <translation>Mise sur le Cinq</translation>
    </message>
    <message>
        <source>Six bet</source>
        <translation>Mise sur le Six</translation>
    </message>
    <message>
        <source>Seven bet</source>
        <translation>Mise sur le Sept</translation>
    </message>
    <message>
        <source>Eight bet</source>
        <translation>Mise sur le Huit</translation>
    </message>
    <message>
        <source>Nine bet</source>
        <translation>Mise sur le Neuf</translation>
    </message>
    <message>
        <source>Ten bet</source>
        <translation>Mise sur le Dix</translation>
    </message>
    <message>
        <source>Jack bet</source>
        <translation>Mise sur le Valet</translation>
    </message>
    <message>
        <source>Queen bet</source>
        <translation>Mise sur la Dame</translation>
    </message>
    <message>
        <source>King bet</source>
        <translation>Mise sur le Roi</translation>
    </message>
    <message>
        <source>High Card bet</source>
        <translation>Mise sur la carte haute</translation>
    </message>
    <message>
        <source>Ace &amp; Deuce bet</source>
        <translation>Mise sur l’As et le Deux</translation>
    </message>
    <message>
        <source>Deuce &amp; Trey bet</source>
        <translation>Mise sur le Deux et le Trois</translation>
    </message>
    <message>
        <source>Trey &amp; Four bet</source>
        <translation>Mise sur le Trois et Quatre</translation>
    </message>
    <message>
        <source>Four &amp; Five bet</source>
        <translation>Mise sur le Quatre et le Cinq</translation>
    </message>
    <message>
        <source>Five &amp; Six bet</source>
        <translation>Mise sur le Cinq et le Six</translation>
    </message>
    <message>
        <source>Six &amp; Seven bet</source>
        <translation>Mise sur le Six et le Sept</translation>
    </message>
    <message>
        <source>Seven &amp; Eight</source>
        <translation>Mise sur le Sept et le Huit</translation>
    </message>
    <message>
        <source>Eight &amp; Nine bet</source>
        <translation>Mise sur le Huit et le Neuf</translation>
    </message>
    <message>
        <source>Nine &amp; Ten bet</source>
        <translation>Mise sur le Neuf et le Dix</translation>
    </message>
    <message>
        <source>Ten &amp; Jack bet</source>
        <translation>Mise sur le Dix et le Valet</translation>
    </message>
    <message>
        <source>Jack &amp; Queen bet</source>
        <translation>Mise sur le Valet et la Dame</translation>
    </message>
    <message>
        <source>Queen &amp; King bet</source>
        <translation>Mise sur la Dame et le Roi</translation>
    </message>
    <message>
        <source>Ace &amp; King bet</source>
        <translation>Mise sur le Roi et l’As</translation>
    </message>
    <message>
        <source>Deuce &amp; Queen bet</source>
        <translation>Mise sur le Deux et la Dame</translation>
    </message>
    <message>
        <source>Trey &amp; Jack bet</source>
        <translation>Mise sur le Trois et le Valet</translation>
    </message>
    <message>
        <source>Four &amp; Ten bet</source>
        <translation>Mise sur le Quatre et le Dix</translation>
    </message>
    <message>
        <source>Five &amp; Nine bet</source>
        <translation>Mise sur le Cinq et le Neuf</translation>
    </message>
    <message>
        <source>Six &amp; Eight bet</source>
        <translation>Mise sur le Six et le Huit</translation>
    </message>
    <message>
        <source>Ace &amp; trey</source>
        <translation>Mise sur l’As et le Trois</translation>
    </message>
    <message>
        <source>Deuce &amp; four bet</source>
        <translation>Mise sur le Deux et le Quatre</translation>
    </message>
    <message>
        <source>Trey &amp; five bet</source>
        <translation>Mise sur le Trois et le Cinq</translation>
    </message>
    <message>
        <source>Four &amp; six bet</source>
        <translation>Mise sur le Quatre et le Six</translation>
    </message>
    <message>
        <source>Five &amp; seven bet</source>
        <translation>Mise sur le Cinq et le Sept</translation>
    </message>
    <message>
        <source>Seven &amp; nine bet</source>
        <translation>Mise sur le Sept et le Neuf</translation>
    </message>
    <message>
        <source>Eight &amp; ten bet</source>
        <translation>Mise sur le Huit et le Dix</translation>
    </message>
    <message>
        <source>Nine &amp; jack bet</source>
        <translation>Mise sur le Neuf et le Valet</translation>
    </message>
    <message>
        <source>Ten &amp; queen bet</source>
        <translation>Mise sur le Dix et la Dame</translation>
    </message>
    <message>
        <source>Jack &amp; king bet</source>
        <translation>Mise sur le Valet et le Roi</translation>
    </message>
    <message>
        <source>Ace &amp; queen bet</source>
        <translation>Mise sur l’As et la Dame</translation>
    </message>
    <message>
        <source>Deuce &amp; Jack bet</source>
        <translation>Mise sur le Deux et le Valet</translation>
    </message>
    <message>
        <source>Trey &amp; Ten bet</source>
        <translation>Mise sur le Trois et le Dix</translation>
    </message>
    <message>
        <source>Four &amp; Nine bet</source>
        <translation>Mise sur le Quatre et le Neuf</translation>
    </message>
    <message>
        <source>Five &amp; Eight bet</source>
        <translation>Mise sur le Cinq et le Huit</translation>
    </message>
    <message>
        <source>Deuce &amp; King bet</source>
        <translation>Mise sur le Deux et le Roi</translation>
    </message>
    <message>
        <source>Trey &amp; Queen bet</source>
        <translation>Mise sur le Trois et la Dame</translation>
    </message>
    <message>
        <source>Four &amp; Jack bet</source>
        <translation>Mise sur le Quatre et Valet</translation>
    </message>
    <message>
        <source>Five &amp; Ten bet</source>
        <translation>Mise sur le Cinq et le Dix</translation>
    </message>
    <message>
        <source>Six &amp; Nine bet</source>
        <translation>Mise sur le Six et le Neuf</translation>
    </message>
    <message>
        <source>Even card bet</source>
        <translation>Mise sur carte paire</translation>
    </message>
    <message>
        <source>Odd card bet</source>
        <translation>Mise sur carte impaire</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Étain</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Laiton</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Raisin</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cerise</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>%1 player is broke. Take a break until the next game.</source>
        <translation>Le joueur %1 est ruiné. Faites une pause jusqu’à la prochaine partie.</translation>
    </message>
    <message>
        <source>%1 player starts %2</source>
        <translation>Le joueur %1 commence avec %2</translation>
    </message>
    <message>
        <source>%1 player ends %2</source>
        <translation>Le joueur %1 finit avec %2</translation>
    </message>
    <message>
        <source>%1 cops %2</source>
        <translation>%1 cuivrée&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 collects %2</source>
        <translation>%1 rapporte %2</translation>
    </message>
    <message>
        <source>%1 player calls %2</source>
        <translation>Annonce joueur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 player withdraws the call</source>
        <translation>Le joueur %1 retire son annonce</translation>
    </message>
    <message>
        <source>The hock is the %1 of %2</source>
        <translation>Carte du hock&#xa0;: %1 de %2</translation>
    </message>
    <message>
        <source>%1 player&apos;s call wins %2</source>
        <translation>L’annonce du joueur %1 gagne %2</translation>
    </message>
    <message>
        <source>%1 player&apos;s call loses %2</source>
        <translation>L’annonce du joueur %1 perd %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Deuce</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Trey</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
</context>
<context>
    <name>dd::AboutBox</name>
    <message>
        <source>Frontier Edition</source>
        <translation>Édition de la Frontière</translation>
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
        <translation>À propos de %1</translation>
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
        <translation>Annoncer le dernier coup</translation>
    </message>
    <message>
        <source>Orders of the last three cards</source>
        <translation>Ordres des trois dernières cartes</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Annoncer</translation>
    </message>
    <message>
        <source>&amp;Withdraw the Call</source>
        <translation>&amp;Retirer l’annonce</translation>
    </message>
    <message>
        <source>A right call pays one to one.</source>
        <translation>Une annonce juste paie un contre un.</translation>
    </message>
    <message>
        <source>A right call pays four to one.</source>
        <translation>Une annonce juste paie quatre contre un.</translation>
    </message>
    <message>
        <source>Staked: %1.</source>
        <translation>Misé&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n checks</source>
        <translation>
            <numerusform>%n jeton</numerusform>
            <numerusform>%n jetons</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stake:</source>
        <translation>&amp;Mise&#xa0;:</translation>
    </message>
    <message>
        <source>Stake in checks</source>
        <translation>Mise en jetons</translation>
    </message>
    <message>
        <source>%1 player, call the order of the last three cards: the player&apos;s card, the banker&apos;s card, then the hock.</source>
        <translation>Joueur %1, annoncez l’ordre des trois dernières cartes&#xa0;: la carte du joueur, la carte de la banque, puis le hock.</translation>
    </message>
    <message>
        <source>%1 player has called %2 (the player&apos;s card, the banker&apos;s card, then the hock).</source>
        <translation>Le joueur %1 a annoncé %2 (la carte du joueur, la carte de la banque, puis le hock).</translation>
    </message>
    <message>
        <source>A right call pays two to one.</source>
        <translation>Une annonce juste paie deux contre un.</translation>
    </message>
</context>
<context>
    <name>dd::CardDisplay</name>
    <message>
        <source>Bankers card</source>
        <translation>Carte de la banque</translation>
    </message>
    <message>
        <source>Players card</source>
        <translation>Carte du joueur</translation>
    </message>
    <message>
        <source>Banker</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Soda</source>
        <translation>Soda</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Soda: %1</source>
        <translation>Soda&#xa0;: %1</translation>
    </message>
    <message>
        <source>Player&apos;s card: %1</source>
        <translation>Carte du joueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Banker&apos;s card: %1</source>
        <translation>Carte de la banque&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>dd::CaseKeeper</name>
    <message>
        <source>Case</source>
        <translation>Compteur de cartes</translation>
    </message>
    <message>
        <source>Case keeper</source>
        <translation>Compteur de cartes</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n shown, %3 left</source>
        <translation>
            <numerusform>%1&#xa0;: %n sorti, %3 à venir</numerusform>
            <numerusform>%1&#xa0;: %n sortis, %3 à venir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dd::FormBoard</name>
    <message>
        <source>The statistics window cannot open: %1</source>
        <translation>La fenêtre des statistiques ne peut pas s’ouvrir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>dd::HelpViewer</name>
    <message>
        <source>The help file %1 was not found in %2.</source>
        <translation>Le fichier d’aide %1 est introuvable dans %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Dust Deal Help</source>
        <translation>Aide de Dust Deal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
</context>
<context>
    <name>dd::HouseRulesDialog</name>
    <message>
        <source>House Rules</source>
        <translation>Règles de la maison</translation>
    </message>
    <message>
        <source>A right call of a cat-hop pays</source>
        <translation>Une annonce juste sur un cat-hop paie</translation>
    </message>
    <message>
        <source>&amp;Two to one</source>
        <translation>&amp;Deux contre un</translation>
    </message>
    <message>
        <source>&amp;One to one</source>
        <translation>&amp;Un contre un</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>&amp;Limit every spot</source>
        <translation>&amp;Limiter chaque case</translation>
    </message>
    <message>
        <source>&amp;Plain limit:</source>
        <translation>Limite &amp;simple&#xa0;:</translation>
    </message>
    <message>
        <source>Plain limit in checks</source>
        <translation>Limite simple en jetons</translation>
    </message>
    <message>
        <source>&amp;No credit: nobody bets more than the checks in hand</source>
        <translation>&amp;Pas de crédit&#xa0;: personne ne mise plus que ses jetons en main</translation>
    </message>
    <message>
        <source>Running limit: %1, four times the plain limit, for Parlee winnings left to ride.</source>
        <translation>Limite courante&#xa0;: %1, quatre fois la limite simple, pour les gains de paroli laissés en jeu.</translation>
    </message>
</context>
<context>
    <name>dd::OddsWindow</name>
    <message>
        <source>Odds</source>
        <translation>Chances</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Per 100</source>
        <translation>Pour 100</translation>
    </message>
    <message>
        <source>Odds of each call of the turn</source>
        <translation>Chances de chaque annonce du dernier coup</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Your bet</source>
        <translation>Votre mise</translation>
    </message>
    <message>
        <source>Odds of the next turn for each spot</source>
        <translation>Chances du prochain coup pour chaque case</translation>
    </message>
    <message>
        <source>The deal is over: Play deals anew.</source>
        <translation>La taille est finie&#xa0;: Jouer redonne.</translation>
    </message>
    <message>
        <source>Marked: the %1 player&apos;s bets.</source>
        <translation>Marquées&#xa0;: les mises du joueur %1.</translation>
    </message>
    <message>
        <source>%1 coppered</source>
        <translation>%1 (cuivre)</translation>
    </message>
    <message numerus="yes">
        <source>Next turn: %n cards left, %2 ordered pairs of cards.</source>
        <translation>
            <numerusform>Prochain coup&#xa0;: %n carte restante, %2 paires ordonnées de cartes.</numerusform>
            <numerusform>Prochain coup&#xa0;: %n cartes restantes, %2 paires ordonnées de cartes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 to 1</source>
        <translation>%1 contre 1</translation>
    </message>
    <message>
        <source>&amp;Exact fractions</source>
        <translation>Fractions &amp;exactes</translation>
    </message>
    <message>
        <source>Decided: the chance that the next turn decides the spot. Win if decided: a plain bet&apos;s chance to win once it is decided. Bank&apos;s edge: what the bank keeps of a decided bet, per 100 checks, a split taking half. Expected: what your bet gains or loses at the next turn, in checks, an odd check of a split going to the bank. Hock: the chance that the rank is the last card in the box.</source>
        <translation>Décidée&#xa0;: la chance que le prochain coup décide la case. Gagne si décidée&#xa0;: la chance qu’une mise ordinaire gagne une fois décidée. Avantage de la banque&#xa0;: ce que la banque garde d’une mise décidée, pour 100 jetons, un doublet en prenant la moitié. Espérance&#xa0;: ce que votre mise gagne ou perd en moyenne au prochain coup, en jetons&#x202f;; le jeton impair d’un doublet va à la banque. Hock&#xa0;: la chance que la dernière carte du sabot soit de ce rang.</translation>
    </message>
    <message>
        <source>A copper reverses the bet but not the edge: a coppered bet wins where a plain one loses, and the bank keeps the same share.</source>
        <translation>Le cuivre inverse la mise, pas l’avantage&#xa0;: une mise cuivrée gagne là où une mise ordinaire perd, et la banque garde la même part.</translation>
    </message>
    <message>
        <source>Calling the turn: the player&apos;s card, the banker&apos;s card, the hock</source>
        <translation>Annonce du dernier coup&#xa0;: carte du joueur, carte de la banque, hock</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paie</translation>
    </message>
    <message>
        <source>Your stake</source>
        <translation>Votre mise</translation>
    </message>
    <message>
        <source>Decided</source>
        <translation>Décidée</translation>
    </message>
    <message>
        <source>Win if decided</source>
        <translation>Gagne si décidée</translation>
    </message>
    <message>
        <source>Bank&apos;s edge</source>
        <translation>Avantage de la banque</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Espérance</translation>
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
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation>Maintenir</translation>
    </message>
    <message>
        <source>Parlee</source>
        <translation>Paroli</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Standard Bet</source>
        <translation>Mise standard</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Mises</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The Banker sees no players, and closes the game.</source>
        <translation>La banque ne voit aucun joueur et ferme la partie.</translation>
    </message>
    <message>
        <source>Does the %1 player really want to leave the game?</source>
        <translation>Le joueur %1 veut-il vraiment quitter la partie&#x202f;?</translation>
    </message>
    <message>
        <source>Dust Deal Options</source>
        <translation>Options de Dust Deal</translation>
    </message>
</context>
<context>
    <name>dd::SpotDisplay</name>
    <message>
        <source>%1 Player checks</source>
        <translation>Jetons du joueur %1</translation>
    </message>
    <message>
        <source>no bets</source>
        <translation>aucune mise</translation>
    </message>
    <message>
        <source>%1 %2, coppered</source>
        <translation>%1 %2 (cuivre)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n checks</source>
        <translation>
            <numerusform>%n jeton</numerusform>
            <numerusform>%n jetons</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, current</source>
        <translation>%1, en jeu</translation>
    </message>
</context>
<context>
    <name>dd::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Each player&apos;s worth after every turn</source>
        <translation>La valeur de chaque joueur après chaque coup</translation>
    </message>
    <message>
        <source>Turns since start-up</source>
        <translation>Coups depuis le démarrage</translation>
    </message>
    <message>
        <source>Worth in checks</source>
        <translation>Valeur en jetons</translation>
    </message>
    <message>
        <source>Plot of each player&apos;s worth after every turn</source>
        <translation>Courbe de la valeur de chaque joueur après chaque coup</translation>
    </message>
    <message>
        <source>Each player&apos;s evening</source>
        <translation>La soirée de chaque joueur</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Turns settled</source>
        <translation>Coups réglés</translation>
    </message>
    <message>
        <source>Checks won</source>
        <translation>Jetons gagnés</translation>
    </message>
    <message>
        <source>Checks lost</source>
        <translation>Jetons perdus</translation>
    </message>
    <message>
        <source>Lost to splits</source>
        <translation>Perdus sur doublets</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Meilleur coup</translation>
    </message>
    <message>
        <source>Worst turn</source>
        <translation>Pire coup</translation>
    </message>
    <message>
        <source>Worth now</source>
        <translation>Valeur actuelle</translation>
    </message>
</context>
<context>
    <name>dd::TurnCallCommand</name>
    <message>
        <source>You have no checks to call the turn.</source>
        <translation>Vous n’avez pas de jetons pour annoncer le dernier coup.</translation>
    </message>
</context>
</TS>
