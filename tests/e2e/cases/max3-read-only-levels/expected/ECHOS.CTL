%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%MsgArea-Bloecke fuer Maximus 3 (SILT)
%
%
MsgArea R1
        ACS     Normal
        Desc    plain
        Style   Squish Echo Pub ReadOnly
        Tag     PLAIN
        Path    D:\PLAIN
        Origin  . . Box
End MsgArea
%
%
MsgArea R2
        ACS     Normal
        Desc    ro.t
        Style   Squish Echo Pub
        Tag     RO.T
        Path    D:\ROT
        Origin  . . Box
        Override MESSAGE Msg_Enter >Twit
        Override MESSAGE Msg_Reply >Twit
        Override MESSAGE Msg_Forward >Twit
        Override MESSAGE Msg_Upload >Twit
        Override MESSAGE Msg_Change >Twit
End MsgArea
%
%
MsgArea R3
        ACS     Normal
        Desc    ro.d
        Style   Squish Echo Pub
        Tag     RO.D
        Path    D:\ROD
        Origin  . . Box
        Override MESSAGE Msg_Enter >Disgrace
        Override MESSAGE Msg_Reply >Disgrace
        Override MESSAGE Msg_Forward >Disgrace
        Override MESSAGE Msg_Upload >Disgrace
        Override MESSAGE Msg_Change >Disgrace
End MsgArea
%
%
MsgArea R4
        ACS     Normal
        Desc    ro.l
        Style   Squish Echo Pub
        Tag     RO.L
        Path    D:\ROL
        Origin  . . Box
        Override MESSAGE Msg_Enter >Limited
        Override MESSAGE Msg_Reply >Limited
        Override MESSAGE Msg_Forward >Limited
        Override MESSAGE Msg_Upload >Limited
        Override MESSAGE Msg_Change >Limited
End MsgArea
%
%
MsgArea R5
        ACS     Normal
        Desc    ro.n
        Style   Squish Echo Pub
        Tag     RO.N
        Path    D:\RON
        Origin  . . Box
        Override MESSAGE Msg_Enter >Normal
        Override MESSAGE Msg_Reply >Normal
        Override MESSAGE Msg_Forward >Normal
        Override MESSAGE Msg_Upload >Normal
        Override MESSAGE Msg_Change >Normal
End MsgArea
%
%
MsgArea R6
        ACS     Normal
        Desc    ro.w
        Style   Squish Echo Pub
        Tag     RO.W
        Path    D:\ROW
        Origin  . . Box
        Override MESSAGE Msg_Enter >Worthy
        Override MESSAGE Msg_Reply >Worthy
        Override MESSAGE Msg_Forward >Worthy
        Override MESSAGE Msg_Upload >Worthy
        Override MESSAGE Msg_Change >Worthy
End MsgArea
%
%
MsgArea R7
        ACS     Normal
        Desc    ro.p
        Style   Squish Echo Pub
        Tag     RO.P
        Path    D:\ROP
        Origin  . . Box
        Override MESSAGE Msg_Enter >Privil
        Override MESSAGE Msg_Reply >Privil
        Override MESSAGE Msg_Forward >Privil
        Override MESSAGE Msg_Upload >Privil
        Override MESSAGE Msg_Change >Privil
End MsgArea
%
%
MsgArea R8
        ACS     Normal
        Desc    ro.f
        Style   Squish Echo Pub
        Tag     RO.F
        Path    D:\ROF
        Origin  . . Box
        Override MESSAGE Msg_Enter >Favored
        Override MESSAGE Msg_Reply >Favored
        Override MESSAGE Msg_Forward >Favored
        Override MESSAGE Msg_Upload >Favored
        Override MESSAGE Msg_Change >Favored
End MsgArea
%
%
MsgArea R9
        ACS     Normal
        Desc    ro.e
        Style   Squish Echo Pub
        Tag     RO.E
        Path    D:\ROE
        Origin  . . Box
        Override MESSAGE Msg_Enter >Extra
        Override MESSAGE Msg_Reply >Extra
        Override MESSAGE Msg_Forward >Extra
        Override MESSAGE Msg_Upload >Extra
        Override MESSAGE Msg_Change >Extra
End MsgArea
%
%
MsgArea R10
        ACS     Normal
        Desc    ro.c
        Style   Squish Echo Pub
        Tag     RO.C
        Path    D:\ROC
        Origin  . . Box
        Override MESSAGE Msg_Enter >Clerk
        Override MESSAGE Msg_Reply >Clerk
        Override MESSAGE Msg_Forward >Clerk
        Override MESSAGE Msg_Upload >Clerk
        Override MESSAGE Msg_Change >Clerk
End MsgArea
%
%
MsgArea R11
        ACS     Normal
        Desc    ro.x
        Style   Squish Echo Pub ReadOnly
        Tag     RO.X
        Path    D:\ROX
        Origin  . . Box
End MsgArea
%
%
MsgArea R12
        ACS     Worthy
        Desc    ro.open
        Style   Squish Echo Pub
        Tag     RO.OPEN
        Path    D:\ROOPEN
        Origin  . . Box
End MsgArea
%
