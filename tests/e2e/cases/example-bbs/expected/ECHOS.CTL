%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA F001
    MsgAccess    Worthy
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      FIDO.GER - Fidonet in Deutschland - Politik und Struktur
    Echomail     D:\MSGS\FIDO\FIDOGER
    Public Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G001
    MsgAccess    Disgrace
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      FIDO.GER - Fidonet in Deutschland - Politik und Struktur
    Echomail     D:\MSGS\FIDO\FIDOGER
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F002
    MsgAccess    Normal
    Type         Squish
    MsgName      TECHNIK.GER
    MsgInfo      TECHNIK.GER - Technik, Elektronik und Basteleien
    Echomail     D:\MSGS\FIDO\TECHNIK
    Public Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G002
    MsgAccess    Disgrace
    Type         Squish
    MsgName      TECHNIK.GER
    MsgInfo      TECHNIK.GER - Technik, Elektronik und Basteleien
    Echomail     D:\MSGS\FIDO\TECHNIK
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F003
    MsgAccess    Normal
    Type         Squish
    MsgName      OS2.GER
    MsgInfo      OS2.GER - OS/2 - Anwendungen, Treiber und Probleme
    Echomail     D:\MSGS\FIDO\OS2
    Public Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G003
    MsgAccess    Disgrace
    Type         Squish
    MsgName      OS2.GER
    MsgInfo      OS2.GER - OS/2 - Anwendungen, Treiber und Probleme
    Echomail     D:\MSGS\FIDO\OS2
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F004
    MsgAccess    Normal
    Type         Squish
    MsgName      DOS.GER
    MsgInfo      DOS.GER - MS-DOS, PC-DOS und DR-DOS
    Echomail     D:\MSGS\FIDO\DOS
    Public Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G004
    MsgAccess    Disgrace
    Type         Squish
    MsgName      DOS.GER
    MsgInfo      DOS.GER - MS-DOS, PC-DOS und DR-DOS
    Echomail     D:\MSGS\FIDO\DOS
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F005
    MsgAccess    Normal
    Type         Squish
    MsgName      PROG.GER
    MsgInfo      PROG.GER - Programmierung in C, Pascal und Assembler
    Echomail     D:\MSGS\FIDO\PROG
    Public Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G005
    MsgAccess    Disgrace
    Type         Squish
    MsgName      PROG.GER
    MsgInfo      PROG.GER - Programmierung in C, Pascal und Assembler
    Echomail     D:\MSGS\FIDO\PROG
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F006
    MsgAccess    Privil
    Type         Squish
    MsgName      SYSOP.GER
    MsgInfo      SYSOP.GER - Nur fÅr Sysops
    Echomail     D:\MSGS\FIDO\SYSOP
    Public Only
    Origin       1 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G006
    MsgAccess    Clerk
    Type         Squish
    MsgName      SYSOP.GER
    MsgInfo      SYSOP.GER - Nur fÅr Sysops
    Echomail     D:\MSGS\FIDO\SYSOP
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       1 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F007
    MsgAccess    Normal
    Type         Squish
    MsgName      RECHT.GER
    MsgInfo      RECHT.GER - Recht und Datenschutz rund um Mailboxen
    Echomail     D:\MSGS\FIDO\RECHT
    Public Only
    Origin       2 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G007
    MsgAccess    Disgrace
    Type         Squish
    MsgName      RECHT.GER
    MsgInfo      RECHT.GER - Recht und Datenschutz rund um Mailboxen
    Echomail     D:\MSGS\FIDO\RECHT
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       2 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F008
    MsgAccess    Normal
    Type         *.MSG
    MsgName      MUSIK.GER
    MsgInfo      MUSIK.GER - Musik aller Stilrichtungen
    Echomail     D:\MSGS\FIDO\MUSIK
    Public Only
    Origin       1 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G008
    MsgAccess    Disgrace
    Type         *.MSG
    MsgName      MUSIK.GER
    MsgInfo      MUSIK.GER - Musik aller Stilrichtungen
    Echomail     D:\MSGS\FIDO\MUSIK
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       1 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F009
    MsgAccess    Normal
    Type         Squish
    MsgName      KOCHEN.GER
    MsgInfo      KOCHEN.GER - Kochen, Backen und Genie·en
    Echomail     D:\MSGS\FIDO\KOCHEN
    Public Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G009
    MsgAccess    Disgrace
    Type         Squish
    MsgName      KOCHEN.GER
    MsgInfo      KOCHEN.GER - Kochen, Backen und Genie·en
    Echomail     D:\MSGS\FIDO\KOCHEN
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA F010
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER.TEST
    MsgInfo      FIDO.GER.TEST - Testnachrichten - bitte nur hier testen
    Echomail     D:\MSGS\FIDO\TEST
    Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA G010
    MsgAccess    Disgrace
    Type         Squish
    MsgName      FIDO.GER.TEST
    MsgInfo      FIDO.GER.TEST - Testnachrichten - bitte nur hier testen
    Echomail     D:\MSGS\FIDO\TEST
    Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA I001
    MsgAccess    Normal
    Type         *.MSG
    MsgName      FIDONEWS
    MsgInfo      FIDONEWS - FidoNews - das wîchentliche Fidonet-Magazin
    Echomail     D:\MSGS\INTL\FIDONEWS
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Privil       Read-Only
    Favored      Read-Only
    Extra        Read-Only
    Clerk        Read-Only
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA I002
    MsgAccess    Normal
    Type         Squish
    MsgName      OS2PROG
    MsgInfo      OS2PROG - OS/2-Programmierung
    Echomail     D:\MSGS\INTL\OS2PROG
    Use Realname
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA I003
    MsgAccess    Normal
    Type         Squish
    MsgName      C_ECHO
    MsgInfo      C_ECHO - Programmieren in C und C++
    Echomail     D:\MSGS\INTL\C_ECHO
    Use Realname
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA I004
    MsgAccess    Normal
    Type         *.MSG
    MsgName      PASCAL
    MsgInfo      PASCAL - Pascal und Delphi
    Echomail     D:\MSGS\INTL\PASCAL
    Use Realname
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA I005
    MsgAccess    Normal
    Type         Squish
    MsgName      SCIENCE
    MsgInfo      SCIENCE - Wissenschaft und Forschung
    Echomail     D:\MSGS\INTL\SCIENCE
    Use Realname
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA I006
    MsgAccess    Privil
    Type         Squish
    MsgName      ENET.SYSOP
    MsgInfo      ENET.SYSOP - Nur fÅr Sysops (international)
    Echomail     D:\MSGS\INTL\ENETSYS
    Use Realname
    Origin       0 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End Area
%
%
AREA L001
    MsgAccess    Normal
    Type         Squish
    MsgName      LOKAL.ALLGEMEIN
    MsgInfo      LOKAL.ALLGEMEIN - Allgemeines aus Hamburg und umzu
    Echomail     D:\MSGS\LOKAL\ALLG
    Origin       0 Die Tarnkappe BBS * Regionales aus Hamburg
End Area
%
%
AREA L002
    MsgAccess    Normal
    Type         Squish
    MsgName      LOKAL.TECHNIK
    MsgInfo      LOKAL.TECHNIK - Technik-Stammtisch
    Echomail     D:\MSGS\LOKAL\TECHNIK
    Origin       2 Die Tarnkappe BBS * Regionales aus Hamburg
End Area
%
%
AREA L003
    MsgAccess    Normal
    Type         *.MSG
    MsgName      LOKAL.FLOHMARKT
    MsgInfo      LOKAL.FLOHMARKT - Flohmarkt: Biete und suche in Hamburg
    Echomail     D:\MSGS\LOKAL\FLOHMA
    Origin       0 Die Tarnkappe BBS * Regionales aus Hamburg
End Area
%
%
AREA L004
    MsgAccess    Extra
    Type         Squish
    MsgName      LOKAL.SYSOP
    MsgInfo      LOKAL.SYSOP - Sysop-Ecke - nur fÅr Co-Sysops
    Echomail     D:\MSGS\LOKAL\SYSOP
    Origin       0 Die Tarnkappe BBS * Regionales aus Hamburg
End Area
%
%
AREA L005
    MsgAccess    Normal
    Type         Squish
    MsgName      LOKAL.NEWS
    MsgInfo      LOKAL.NEWS - Neuigkeiten aus der Tarnkappe
    Echomail     D:\MSGS\LOKAL\NEWS
    Public Only
    Twit         Read-Only
    Disgrace     Read-Only
    Limited      Read-Only
    Normal       Read-Only
    Worthy       Read-Only
    Origin       1 Die Tarnkappe BBS * Regionales aus Hamburg
End Area
%
%
AREA L006
    MsgAccess    Normal
    Type         Squish
    MsgName      LOKAL.TEST
    MsgInfo      LOKAL.TEST - Testbereich fÅr neue Userinnen und User
    Echomail     D:\MSGS\LOKAL\TEST
    Origin       0 Die Tarnkappe BBS * Testbereich
End Area
%
%
AREA N001
    MsgAccess    Normal
    Type         Squish
    MsgName      TN.ALLGEMEIN
    MsgInfo      TN.ALLGEMEIN - Allgemeines im TarnNet
    Echomail     D:\MSGS\TARNNET\ALLG
    Use Realname
    Origin       3 Die Tarnkappe im TarnNet
End Area
%
%
AREA N002
    MsgAccess    Normal
    Type         Squish
    MsgName      TN.TECHNIK
    MsgInfo      TN.TECHNIK - Technik und Software
    Echomail     D:\MSGS\TARNNET\TECHNIK
    Use Realname
    Origin       3 Die Tarnkappe im TarnNet
End Area
%
%
AREA N003
    MsgAccess    Normal
    Type         Squish
    MsgName      TN.SPIELE
    MsgInfo      TN.SPIELE - Spiele, RÑtsel und Quiz
    Echomail     D:\MSGS\TARNNET\SPIELE
    Use Realname
    Origin       3 Die Tarnkappe im TarnNet
End Area
%
%
AREA N004
    MsgAccess    Favored
    Type         Squish
    MsgName      TN.INTERN
    MsgInfo      TN.INTERN - Internes fÅr Mitglieder
    Echomail     D:\MSGS\TARNNET\INTERN
    Use Realname
    Origin       3 Die Tarnkappe im TarnNet
End Area
%
%
AREA N005
    MsgAccess    Extra
    Type         Squish
    MsgName      TN.SYSOP
    MsgInfo      TN.SYSOP - Sysop-Bereich des TarnNet
    Echomail     D:\MSGS\TARNNET\SYSOP
    Origin       3 Die Tarnkappe im TarnNet
End Area
%
