Access Normal
        Level 30
End Access
