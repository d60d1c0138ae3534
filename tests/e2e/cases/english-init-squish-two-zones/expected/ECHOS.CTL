%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA F1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fidonet in Deutschland
    Echomail     D:\MSG\FIDOGER
    Origin       0 Online users of Zwei Netze BBS
End Area
%
%
AREA F2
    MsgAccess    Normal
    Type         Squish
    MsgName      LINUX.GER
    MsgInfo      Linux und freie Unixe
    Echomail     D:\MSG\LINUX
    Origin       0 Online users of Zwei Netze BBS
End Area
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      FSX_GEN
    MsgInfo      General chat
    Echomail     D:\MSG\FSXGEN
    Origin       1 Online users of Zwei Netze BBS
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      FSX_BOT
    MsgInfo      Bots and automation
    Echomail     D:\MSG\FSXBOT
    Origin       1 Online users of Zwei Netze BBS
End Area
%
%
AREA F3
    MsgAccess    Normal
    Type         Squish
    MsgName      TECHNIK.GER
    MsgInfo      Technik und Basteleien
    Echomail     D:\MSG\TECHNIK
    Origin       0 Online users of Zwei Netze BBS
End Area
%
