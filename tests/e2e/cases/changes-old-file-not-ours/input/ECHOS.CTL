; Von Hand gepflegt
Area 1
    MsgName   KEEP.GER
    Echomail  D:\MSGS\KEEP
End Area
