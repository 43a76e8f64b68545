Begin VB.Form Form1 
   Caption = "ƒe"
   ClientHeight = 3195
   ClientLeft = 60
   ClientTop = 345
   ClientWidth = 4680
End
End
   Begin VB.Label lbl 
   End
