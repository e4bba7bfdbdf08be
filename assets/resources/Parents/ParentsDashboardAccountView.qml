AccountPage { sheetWidth: 976 }
