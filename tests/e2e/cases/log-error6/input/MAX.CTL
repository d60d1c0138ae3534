name Testbox
