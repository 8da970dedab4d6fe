// The court's answers as the synchronisations read them: the bytes as UTF-8 text, the
// reader's tree, the envelope's checks and every member taken as text and as a number.
#include "provisioning/Api.h"
#include "provisioning/Json.h"

#include <cstddef>
#include <cstdint>

namespace {

// Reads every value of the tree the ways the program reads them.
void Percorre(const ValorJson& v, int nivel)
{
    (void)v.texto();
    if (v.ehNumero()) {
        const NumeroJson& n = v.numero();
        (void)n.inteiro();
        (void)n.paraInteiro();
        (void)n.paraReal();
        (void)NumeroJson::le(n.texto());
    }
    if (nivel > 600) return; // deeper than the reader keeps
    if (v.ehObjeto()) {
        for (const QString& nome : v.objeto().nomes()) {
            Percorre(v[nome], nivel + 1);
            try {
                (void)Api::Texto(v, nome);
                (void)Api::Inteiro(v, nome);
                (void)Api::Lista(v, nome);
            } catch (const Erro&) {
                // a member of another kind: refused with a message, as it should be
            }
        }
    }
    if (v.ehLista())
        for (qsizetype i = 0; i <= v.lista().quantidade() + 1; ++i)
            Percorre(v.lista().item(i), nivel + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto =
        QString::fromUtf8(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    LeitorJson leitor;
    if (const std::optional<ValorJson> raiz = leitor.interpreta(texto)) Percorre(*raiz, 0);
    (void)leitor.erros();
    try {
        const ValorJson envelope = Api::LeEnvelope(texto);
        Percorre(envelope[QStringLiteral("obj")], 0);
    } catch (const Erro&) {
        // not an answer of the court: refused with a message
    }
    (void)NumeroJson::le(texto);
    return 0;
}
