#pragma once
// The tax agency's codes of a document that the print work's QR code carries: the voucher type of a
// document type and letter, and the identity-document type of the customer. Both are routines of the
// electronic-invoicing layer (ModFacturacionElectronica), reached here through CodigosAFIP, which the
// program installs; with none installed the basic table answers (CodigosAFIPBasicos), and once hooks
// are required that is an error naming the hook "PrintWork::codigosAFIP".
//
//   bool credito = false;
//   std::int16_t tipo = PrintWork::CodigoTipoCpteAFIP("FC", "B", credito);   // 6
//   std::int16_t doc = PrintWork::CodigoTipoDocAFIP("3");                    // 96 (DNI)

#include <cstdint>
#include <memory>
#include <QString>

namespace PrintWork {

class CodigosAFIP {
public:
    virtual ~CodigosAFIP() = default;
    // The voucher type code of a document type (trimmed) and letter; the credit-invoice flag is
    // passed by reference, as the electronic-invoicing layer takes it.
    virtual std::int16_t CodigoTipoCpteAFIP(const QString &tc, const QString &Letra,
                                            bool &FacturaCredito) const = 0;
    // The tax agency's code of the system's identity-document type code.
    virtual std::int16_t CodigoTipoDocAFIP(const QString &TipoDocumento) const = 0;
};

// The least the print work needs: FC, ND and NC of letters A (1 to 3), B (6 to 8) and C (11 to 13),
// any case, 200 more for a credit invoice, 0 for any other type; the document codes "1" CUIT 80,
// "2" CUIL 86, "3" DNI 96, "4" LE 89 and "80" 80, 99 for any other.
class CodigosAFIPBasicos : public CodigosAFIP {
public:
    std::int16_t CodigoTipoCpteAFIP(const QString &tc, const QString &Letra,
                                    bool &FacturaCredito) const override;
    std::int16_t CodigoTipoDocAFIP(const QString &TipoDocumento) const override;
};

// The receiver an authorisation request names, as the domestic CAE request sends it and the QR code
// of the voucher carries it: the agency's code of the customer's document type and the number.
struct ReceptorAFIP {
    std::int16_t tipoDoc = 99;
    QString nroDoc; // digits
};

// The customer's document number a request starts from: "1" for an empty (blanks alone) or "0"
// number, the number as given otherwise.
QString NumeroDocumentoCliente(const QString &numero);
// A document number without its "-", blanks, "/" and ".".
QString NumeroDocumentoAFIP(QString numero);
// The receiver of a request from the agency's code of the document type and the customer's number
// (as the document holds it): the number of NumeroDocumentoCliente without separators; a DNI (96)
// whose number is empty, "0", "1" or begins with "99999" is the final consumer without a document
// (99 and "0").
ReceptorAFIP ReceptorComprobanteAFIP(std::int16_t tipoDoc, const QString &numero);

// Installs the program's codes (null: none) and returns the ones installed before.
std::shared_ptr<const CodigosAFIP> fijarCodigosAFIP(std::shared_ptr<const CodigosAFIP> codigos);

// By the installed codes (the basic table while none is installed and hooks are not required).
std::int16_t CodigoTipoCpteAFIP(const QString &tc, const QString &Letra, bool &FacturaCredito);
std::int16_t CodigoTipoDocAFIP(const QString &TipoDocumento);

} // namespace PrintWork
