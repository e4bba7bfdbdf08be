HelpPage { sheetWidth: 976 }
