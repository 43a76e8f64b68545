Begin VB.Form Form1 
   Caption = "ƒe"
   ClientHeight = 2147483648
   ClientLeft = &HFFFFFFFF
   ClientTop = 1e999999999999999999
   ClientWidth = -2147483648.5
