MsgArea 1
        ACS     Demoted
        Desc    Private mail
        Style   Squish Net Pvt
        Path    D:\MAX\MSG\NET
End MsgArea
