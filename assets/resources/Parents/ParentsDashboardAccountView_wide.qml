AccountPage { sheetWidth: 1100 }
