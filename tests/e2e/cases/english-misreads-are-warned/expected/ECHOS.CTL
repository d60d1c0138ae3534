%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA X1
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      One
    Echomail     D:\ONE
    Origin       1 Die
End Area
%
%
AREA A1
    MsgAccess    Norml
    Type         Squish
    MsgName      ONE
    MsgInfo      One
    Echomail     D:\ONE
    Origin       7 Seven
End Area
%
%
AREA X2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      TWO
    MsgInfo      Two
    Echomail     D:\TWO
    Origin       0 Die
End Area
%
%
AREA A2
    MsgAccess    Norml
    Type         *.MSG
    MsgName      TWO
    MsgInfo      Two
    Echomail     D:\TWO
    Origin       7 Seven
End Area
%
%
AREA X3
    MsgAccess    Clerc
    Type         *.MSG
    MsgName      DUP
    MsgInfo      Dup
    Echomail     D:\DUP
    Origin       0 Die
End Area
%
%
AREA A3
    MsgAccess    Clerc
    Type         *.MSG
    MsgName      DUP
    MsgInfo      Dup
    Echomail     D:\DUP
    Origin       7 Seven
End Area
%
%
AREA X4
    MsgAccess    Clerc
    Type         *.MSG
    MsgName      DUP
    MsgInfo      Dup again
    Echomail     D:\DUP
    Origin       0 Die
End Area
%
%
AREA A4
    MsgAccess    Clerc
    Type         *.MSG
    MsgName      DUP
    MsgInfo      Dup again
    Echomail     D:\DUP
    Origin       7 Seven
End Area
%
%
AREA X5
    MsgAccess    Normal
    Type         Squish
    MsgName      TABPATH
    MsgInfo      Tab
    Echomail     D:\TABPATH	-$
    Origin       0 Die
End Area
%
%
AREA A5
    MsgAccess    Norml
    Type         Squish
    MsgName      TABPATH
    MsgInfo      Tab
    Echomail     D:\TABPATH	-$
    Origin       7 Seven
End Area
%
