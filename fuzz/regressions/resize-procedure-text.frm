Private Sub Form_Resize()
    Dim W As Single, H As Single
    If Me.WindowState = vbMinimized Then Exit Sub
    W = Me.ScaleWidth
    If W < 240 Then W = 240
    H = Me.ScaleHeight
    lst.Move lst.Left, lst.Top, W - 240, H - 3000
    If cmd.Left < -37500 Then cmd.Move fra.Width - 76200, fra.Height - 400 Else cmd.Move fra.Width - 600, fra.Height - 400
    fra.Width = (W - 3000) / Screen.TwipsPerPixelX
End Sub
