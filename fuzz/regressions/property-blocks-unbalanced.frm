Begin VB.Form Form1 
   Caption = "ƒe"
   ClientHeight = 3195
   ClientLeft = 60
   ClientTop = 345
   ClientWidth = 4680
   BeginProperty Font
   BeginProperty Font
   BeginProperty Font
   EndProperty
   EndProperty
   EndProperty
   EndProperty
   EndProperty
   Begin VB.Label lbl 
      Index = -0
      Caption = "
   End
End
Attribute