%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%MsgArea-Bloecke fuer Maximus 3 (SILT)
%
%
MsgArea F001
        ACS     Worthy
        Desc    FIDO.GER - Fidonet in Deutschland - Politik und Struktur
        Style   Squish Echo Pub
        Tag     FIDO.GER
        Path    D:\MSGS\FIDO\FIDOGER
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G001
        ACS     Disgrace
        Desc    FIDO.GER - Fidonet in Deutschland - Politik und Struktur
        Style   Squish Echo Pub
        Tag     FIDO.GER
        Path    D:\MSGS\FIDO\FIDOGER
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F002
        ACS     Normal
        Desc    TECHNIK.GER - Technik, Elektronik und Basteleien
        Style   Squish Echo Pub
        Tag     TECHNIK.GER
        Path    D:\MSGS\FIDO\TECHNIK
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G002
        ACS     Disgrace
        Desc    TECHNIK.GER - Technik, Elektronik und Basteleien
        Style   Squish Echo Pub
        Tag     TECHNIK.GER
        Path    D:\MSGS\FIDO\TECHNIK
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F003
        ACS     Normal
        Desc    OS2.GER - OS/2 - Anwendungen, Treiber und Probleme
        Style   Squish Echo Pub
        Tag     OS2.GER
        Path    D:\MSGS\FIDO\OS2
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G003
        ACS     Disgrace
        Desc    OS2.GER - OS/2 - Anwendungen, Treiber und Probleme
        Style   Squish Echo Pub
        Tag     OS2.GER
        Path    D:\MSGS\FIDO\OS2
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F004
        ACS     Normal
        Desc    DOS.GER - MS-DOS, PC-DOS und DR-DOS
        Style   Squish Echo Pub
        Tag     DOS.GER
        Path    D:\MSGS\FIDO\DOS
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G004
        ACS     Disgrace
        Desc    DOS.GER - MS-DOS, PC-DOS und DR-DOS
        Style   Squish Echo Pub
        Tag     DOS.GER
        Path    D:\MSGS\FIDO\DOS
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F005
        ACS     Normal
        Desc    PROG.GER - Programmierung in C, Pascal und Assembler
        Style   Squish Echo Pub
        Tag     PROG.GER
        Path    D:\MSGS\FIDO\PROG
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G005
        ACS     Disgrace
        Desc    PROG.GER - Programmierung in C, Pascal und Assembler
        Style   Squish Echo Pub
        Tag     PROG.GER
        Path    D:\MSGS\FIDO\PROG
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F006
        ACS     Privil
        Desc    SYSOP.GER - Nur fÅr Sysops
        Style   Squish Echo Pub
        Tag     SYSOP.GER
        Path    D:\MSGS\FIDO\SYSOP
        Origin  2:2480/55.1 2:2480/55.1 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G006
        ACS     Clerk
        Desc    SYSOP.GER - Nur fÅr Sysops
        Style   Squish Echo Pub
        Tag     SYSOP.GER
        Path    D:\MSGS\FIDO\SYSOP
        Origin  2:2480/55.1 2:2480/55.1 Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F007
        ACS     Normal
        Desc    RECHT.GER - Recht und Datenschutz rund um Mailboxen
        Style   Squish Echo Pub
        Tag     RECHT.GER
        Path    D:\MSGS\FIDO\RECHT
        Origin  2:240/9000.12 2:240/9000.12 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G007
        ACS     Disgrace
        Desc    RECHT.GER - Recht und Datenschutz rund um Mailboxen
        Style   Squish Echo Pub
        Tag     RECHT.GER
        Path    D:\MSGS\FIDO\RECHT
        Origin  2:240/9000.12 2:240/9000.12 Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F008
        ACS     Normal
        Desc    MUSIK.GER - Musik aller Stilrichtungen
        Style   *.MSG Echo Pub
        Tag     MUSIK.GER
        Path    D:\MSGS\FIDO\MUSIK
        Origin  2:2480/55.1 2:2480/55.1 Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G008
        ACS     Disgrace
        Desc    MUSIK.GER - Musik aller Stilrichtungen
        Style   *.MSG Echo Pub
        Tag     MUSIK.GER
        Path    D:\MSGS\FIDO\MUSIK
        Origin  2:2480/55.1 2:2480/55.1 Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F009
        ACS     Normal
        Desc    KOCHEN.GER - Kochen, Backen und Genie·en
        Style   Squish Echo Pub
        Tag     KOCHEN.GER
        Path    D:\MSGS\FIDO\KOCHEN
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G009
        ACS     Disgrace
        Desc    KOCHEN.GER - Kochen, Backen und Genie·en
        Style   Squish Echo Pub
        Tag     KOCHEN.GER
        Path    D:\MSGS\FIDO\KOCHEN
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea F010
        ACS     Normal
        Desc    FIDO.GER.TEST - Testnachrichten - bitte nur hier testen
        Style   Squish Echo Pub ReadOnly
        Tag     FIDO.GER.TEST
        Path    D:\MSGS\FIDO\TEST
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea G010
        ACS     Disgrace
        Desc    FIDO.GER.TEST - Testnachrichten - bitte nur hier testen
        Style   Squish Echo Pub ReadOnly
        Tag     FIDO.GER.TEST
        Path    D:\MSGS\FIDO\TEST
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea I001
        ACS     Normal
        Desc    FIDONEWS - FidoNews - das wîchentliche Fidonet-Magazin
        Style   *.MSG Echo Pub
        Tag     FIDONEWS
        Path    D:\MSGS\INTL\FIDONEWS
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
        Override MESSAGE Msg_Enter >Clerk
        Override MESSAGE Msg_Reply >Clerk
        Override MESSAGE Msg_Forward >Clerk
        Override MESSAGE Msg_Upload >Clerk
        Override MESSAGE Msg_Change >Clerk
End MsgArea
%
%
MsgArea I002
        ACS     Normal
        Desc    OS2PROG - OS/2-Programmierung
        Style   Squish Echo Pub RealName
        Tag     OS2PROG
        Path    D:\MSGS\INTL\OS2PROG
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea I003
        ACS     Normal
        Desc    C_ECHO - Programmieren in C und C++
        Style   Squish Echo Pub RealName
        Tag     C_ECHO
        Path    D:\MSGS\INTL\C_ECHO
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea I004
        ACS     Normal
        Desc    PASCAL - Pascal und Delphi
        Style   *.MSG Echo Pub RealName
        Tag     PASCAL
        Path    D:\MSGS\INTL\PASCAL
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea I005
        ACS     Normal
        Desc    SCIENCE - Wissenschaft und Forschung
        Style   Squish Echo Pub RealName
        Tag     SCIENCE
        Path    D:\MSGS\INTL\SCIENCE
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea I006
        ACS     Privil
        Desc    ENET.SYSOP - Nur fÅr Sysops (international)
        Style   Squish Echo Pub RealName
        Tag     ENET.SYSOP
        Path    D:\MSGS\INTL\ENETSYS
        Origin  . . Die Tarnkappe BBS * Hamburg * +49-40-5551234
End MsgArea
%
%
MsgArea L001
        ACS     Normal
        Desc    LOKAL.ALLGEMEIN - Allgemeines aus Hamburg und umzu
        Style   Squish Echo Pub
        Tag     LOKAL.ALLGEMEIN
        Path    D:\MSGS\LOKAL\ALLG
        Origin  . . Die Tarnkappe BBS * Regionales aus Hamburg
End MsgArea
%
%
MsgArea L002
        ACS     Normal
        Desc    LOKAL.TECHNIK - Technik-Stammtisch
        Style   Squish Echo Pub
        Tag     LOKAL.TECHNIK
        Path    D:\MSGS\LOKAL\TECHNIK
        Origin  2:240/9000.12 2:240/9000.12 Die Tarnkappe BBS * Regionales aus Hamburg
End MsgArea
%
%
MsgArea L003
        ACS     Normal
        Desc    LOKAL.FLOHMARKT - Flohmarkt: Biete und suche in Hamburg
        Style   *.MSG Echo Pub
        Tag     LOKAL.FLOHMARKT
        Path    D:\MSGS\LOKAL\FLOHMA
        Origin  . . Die Tarnkappe BBS * Regionales aus Hamburg
End MsgArea
%
%
MsgArea L004
        ACS     Extra
        Desc    LOKAL.SYSOP - Sysop-Ecke - nur fÅr Co-Sysops
        Style   Squish Echo Pub
        Tag     LOKAL.SYSOP
        Path    D:\MSGS\LOKAL\SYSOP
        Origin  . . Die Tarnkappe BBS * Regionales aus Hamburg
End MsgArea
%
%
MsgArea L005
        ACS     Normal
        Desc    LOKAL.NEWS - Neuigkeiten aus der Tarnkappe
        Style   Squish Echo Pub
        Tag     LOKAL.NEWS
        Path    D:\MSGS\LOKAL\NEWS
        Origin  2:2480/55.1 2:2480/55.1 Die Tarnkappe BBS * Regionales aus Hamburg
        Override MESSAGE Msg_Enter >Worthy
        Override MESSAGE Msg_Reply >Worthy
        Override MESSAGE Msg_Forward >Worthy
        Override MESSAGE Msg_Upload >Worthy
        Override MESSAGE Msg_Change >Worthy
End MsgArea
%
%
MsgArea L006
        ACS     Normal
        Desc    LOKAL.TEST - Testbereich fÅr neue Userinnen und User
        Style   Squish Echo Pub
        Tag     LOKAL.TEST
        Path    D:\MSGS\LOKAL\TEST
        Origin  . . Die Tarnkappe BBS * Testbereich
End MsgArea
%
%
MsgArea N001
        ACS     Normal
        Desc    TN.ALLGEMEIN - Allgemeines im TarnNet
        Style   Squish Echo Pub RealName
        Tag     TN.ALLGEMEIN
        Path    D:\MSGS\TARNNET\ALLG
        Origin  95:4711/1.0 95:4711/1.0 Die Tarnkappe im TarnNet
End MsgArea
%
%
MsgArea N002
        ACS     Normal
        Desc    TN.TECHNIK - Technik und Software
        Style   Squish Echo Pub RealName
        Tag     TN.TECHNIK
        Path    D:\MSGS\TARNNET\TECHNIK
        Origin  95:4711/1.0 95:4711/1.0 Die Tarnkappe im TarnNet
End MsgArea
%
%
MsgArea N003
        ACS     Normal
        Desc    TN.SPIELE - Spiele, RÑtsel und Quiz
        Style   Squish Echo Pub RealName
        Tag     TN.SPIELE
        Path    D:\MSGS\TARNNET\SPIELE
        Origin  95:4711/1.0 95:4711/1.0 Die Tarnkappe im TarnNet
End MsgArea
%
%
MsgArea N004
        ACS     Favored
        Desc    TN.INTERN - Internes fÅr Mitglieder
        Style   Squish Echo Pub RealName
        Tag     TN.INTERN
        Path    D:\MSGS\TARNNET\INTERN
        Origin  95:4711/1.0 95:4711/1.0 Die Tarnkappe im TarnNet
End MsgArea
%
%
MsgArea N005
        ACS     Extra
        Desc    TN.SYSOP - Sysop-Bereich des TarnNet
        Style   Squish Echo Pub
        Tag     TN.SYSOP
        Path    D:\MSGS\TARNNET\SYSOP
        Origin  95:4711/1.0 95:4711/1.0 Die Tarnkappe im TarnNet
End MsgArea
%
