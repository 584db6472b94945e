#pragma once
// The fiscal printer settings of this workstation: its record of "Printers.Fis" (in the INI folder),
// a file of fixed 585-byte records in the Windows-1252 code page, one per workstation and user. The
// record says which printer model is attached, on which port, and how the fiscal print lays out its
// texts. No part of the program writes the file.
//
//   bool hay = false;
//   ModGlobal::LeeImpresoraFiscal(hay);
//   if (hay)
//       abrirPuerto(ModGlobal::gImpresoraFiscal.PuertoFiscal());   // "COM3"
//
// The fields keep their widths (blank padded); read them through the accessors or LimpiaTextoFijo.

#include <QByteArray>
#include <QString>

namespace ModGlobal {

// One record of Printers.Fis: its 17 fields as texts of their widths.
struct RegistroImpresoraFiscal {
    static constexpr int Largo = 585;

    QString Clave;          // 1: machine name + "|" + user name (254)
    QString Modelo;         // 2: the printer model; empty: no fiscal printer (150)
    QString Campo3;         // 3 (150)
    QString Puerto;         // 4: "COM" and the port number, or "USB"; empty: "COM1" (5)
    QString Campo5;         // 5 (5)
    QString Campo6;         // 6 (3)
    QString Campo7;         // 7 (1)
    QString Apertura1;      // 8: 4th text of the open-invoice command, unchanged (1)
    QString Apertura2;      // 9: 5th text (1)
    QString Apertura3;      // 10: 6th text (3)
    QString Apertura4;      // 11: 19th text (1)
    QString AnchoClienteTx; // 12: width of the customer's name and address texts (3)
    QString AnchoItemTx;    // 13: width of an item's or task's text line (3)
    QString CodigoTarea;    // 14: "S": a task line begins with its code (1)
    QString PartirTexto;    // 15: "S": a long text may take up to four lines (1)
    QString Campo16;        // 16 (1)
    QString Campo17;        // 17 (2)

    // The record read from its 585 bytes.
    static RegistroImpresoraFiscal desdeBytes(const QByteArray &bytes);

    // The port text: the trimmed field, "COM1" when it is empty.
    QString PuertoFiscal() const;
    // The width of the customer texts: field 12's leading number, 40 when it is 0 or none.
    int AnchoCliente() const;
    // The width of an item line: field 13's leading number, 20 when it is not above 1 or when the
    // model is a "TM-2000".
    int AnchoItem() const;
    // Field 14 and 15, trimmed and upper-cased, are "S".
    bool ConCodigoTarea() const;
    bool PartirEnLineas() const;
};

// The record last found by LeeImpresoraFiscal (valid only after a call that found one).
extern RegistroImpresoraFiscal gImpresoraFiscal;

// The name of the file in the INI folder.
inline const QString ArchivoImpresoraFiscal = QStringLiteral("Printers.Fis");

// Reads the file's records in order and keeps the first whose cleaned key equals this
// workstation's key (without regard to case) and whose cleaned model is not empty; Hallado becomes
// true then, and is left as it was otherwise (callers set it false first). A missing file, one that
// cannot be read or a part shorter than a record finds nothing, without a word; the file is never
// created.
void LeeImpresoraFiscal(bool &Hallado);

} // namespace ModGlobal
