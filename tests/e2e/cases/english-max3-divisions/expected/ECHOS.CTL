%
%CREATED BY TARNVEX 1.01 echomail area generator
%MsgArea blocks for Maximus 3 (SILT)
%
MsgDivisionBegin fido Demoted . FidoNet Echos
%
MsgArea FS1
        ACS     Privil
        Desc    Fidonet in Deutschland
        Style   Squish Echo Pub
        Tag     FIDO.GER
        Path    D:\MSGS\FIDOGER
        Origin  . . Die Box
End MsgArea
%
%
MsgArea F1
        ACS     Normal
        Desc    Fidonet in Deutschland
        Style   Squish Echo Pub
        Tag     FIDO.GER
        Path    D:\MSGS\FIDOGER
        Origin  . . Die Box
End MsgArea
%
%
MsgArea FS2
        ACS     Privil
        Desc    Nur lesen bis Worthy
        Style   Squish Echo Pub
        Tag     FIDO.RO
        Path    D:\MSGS\FIDORO
        Origin  . . Die Box
        Override MESSAGE Msg_Enter >Worthy
        Override MESSAGE Msg_Reply >Worthy
        Override MESSAGE Msg_Forward >Worthy
        Override MESSAGE Msg_Upload >Worthy
        Override MESSAGE Msg_Change >Worthy
End MsgArea
%
%
MsgArea F2
        ACS     Normal
        Desc    Nur lesen bis Worthy
        Style   Squish Echo Pub
        Tag     FIDO.RO
        Path    D:\MSGS\FIDORO
        Origin  . . Die Box
        Override MESSAGE Msg_Enter >Worthy
        Override MESSAGE Msg_Reply >Worthy
        Override MESSAGE Msg_Forward >Worthy
        Override MESSAGE Msg_Upload >Worthy
        Override MESSAGE Msg_Change >Worthy
End MsgArea
%
%
MsgArea FS3
        ACS     Extra
        Desc    Sysops
        Style   Squish Echo Pub
        Tag     FIDO.SYSOP
        Path    D:\MSGS\SYSOP
        Origin  2:240/2.0 2:240/2.0 Die Box
End MsgArea
%
%
MsgArea F3
        ACS     Extra
        Desc    Sysops
        Style   Squish Echo Pub
        Tag     FIDO.SYSOP
        Path    D:\MSGS\SYSOP
        Origin  2:240/2.0 2:240/2.0 Die Box
End MsgArea
%
MsgDivisionEnd
MsgDivisionBegin lok_al Limited . Lokale Bereiche (Mnster)
%
MsgArea L1
        ACS     Worthy
        Desc    Lokales Gerede
        Style   Squish Echo Pub
        Tag     LOK.TALK
        Path    D:\MSGS\LOKTALK
        Origin  . . Die Box
        Override MESSAGE Msg_Enter >Normal
        Override MESSAGE Msg_Reply >Normal
        Override MESSAGE Msg_Forward >Normal
        Override MESSAGE Msg_Upload >Normal
        Override MESSAGE Msg_Change >Normal
End MsgArea
%
%
MsgArea L2
        ACS     Normal
        Desc    Lokal, offen
        Style   *.MSG Echo Pub
        Tag     LOK.OFFEN
        Path    D:\MSGS\LOKOFFEN
        Origin  . . Die Box
End MsgArea
%
MsgDivisionEnd
%
MsgArea L1
        ACS     Normal
        Desc    Draussen eins
        Style   Squish Echo Pub
        Tag     OUT.ONE
        Path    D:\MSGS\OUT1
        Origin  . . Die Box
End MsgArea
%
%
MsgArea L2
        ACS     Normal
        Desc    Draussen zwei
        Style   Squish Echo Pub
        Tag     OUT.TWO
        Path    D:\MSGS\OUT2
        Origin  . . Die Box
End MsgArea
%
