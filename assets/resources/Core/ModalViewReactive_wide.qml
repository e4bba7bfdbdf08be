ModalViewReactive { sheetWidth: 880 }
