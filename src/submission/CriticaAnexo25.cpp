/*
 * Checks the advances of the open bimester in two passes over two tables. It first tests three
 * date columns of the accounting table and adds one problem per bad date, then looks for a single
 * row in the concession table. When there is none, the check's own registry entry goes to
 * InformaMovimentoAusente, which asks the user and may add the missing-movement entry.
 */
#include "CriticasAnexos.h"

#include "ValoresCritica.h"

#include "annexes/descricoes/DescricaoAnexo25.h"
#include "platform/Banco.h"
#include "shell/Conversoes.h"
#include "shell/Estado.h"

// The dates of the open bimester's accountings, then whether the bimester has
// any advance (the question form).
void Critica25(ContextoCritica& c)
{
    // The trailing blank belongs to the title: the registry lists this same text, blank included,
    // among the titles of annex 25.
    const QString titulo =
        QStringLiteral("25 - Relação de Concessão/Prestação de Contas Suprimentos e Fundos ");
    const struct
    {
        const char* coluna;
        const char* problema;
        const char* solucao;
    } datas[] = {
        {"DataEntrega", " - Data de entrega em formato inválido", "Cadastrar corretamente a data de entrega. "},
        {"dataRecolhimento", " - Data do recolhimento em formato inválido",
         "Cadastrar corretamente a data do recolhimento. "},
        {"DataPrestacao", " - Data da prestação em formato inválido",
         "Cadastrar corretamente a data da prestação. "},
    };
    const QString& bim = c.estado.BimReferenciaAtual;
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT DataEntrega, dataRecolhimento, DataPrestacao FROM %1 WHERE BimReferencia = ?")
            .arg(Descricao25::TabelaPrestacao()),
        {bim});
    for (; !r.eof(); r.proximo())
        for (const auto& d : datas) {
            const QVariant v = r.valor(QString::fromLatin1(d.coluna));
            // A null date is accepted as not filled in. Only a stored value that ValidaData
            // refuses is reported, so one row can add up to three entries.
            if (v.isNull() || ValidaData(TextoDataCampo(v))) continue;
            c.problemas.InsereProblema(titulo, QStringLiteral("Anexo 25 "), QString::fromUtf8(d.problema),
                                       QString::fromUtf8(d.solucao));
        }
    const bool temConcessao =
        !c.banco
             .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE BimReferencia = ? LIMIT 1")
                          .arg(Descricao25::TabelaConcessao()),
                      {bim})
             .isNull();
    if (temConcessao) return;
    // The name must equal the one the registry builds from the number 25. If the lookup gives
    // null, the missing movement is passed over silently.
    if (const DefinicaoCritica* d = BuscaCritica(QStringLiteral("Critica25")))
        InformaMovimentoAusente(*d, c.problemas);
}
