%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA H1
    MsgAccess    Worthy
    Type         Squish
    MsgName      DEMO.TALK
    MsgInfo      Talk about demos
    Echomail     D:\MSGS\DEMOTALK
    Use Realname
    Origin       2 North Gate
End Area
%
%
AREA G1
    MsgAccess    Limited
    Type         Squish
    MsgName      DEMO.TALK
    MsgInfo      Talk about demos
    Echomail     D:\MSGS\DEMOTALK
    Use Realname
    Origin       2 North Gate
End Area
%
