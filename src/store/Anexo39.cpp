#include "Anexo39.h"

#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"
#include "store/ValoresBanco.h"

namespace {

const Banco& orgao()
{
    return Estado().BancoOrgao;
}

QStringList colunasAnos()
{
    QStringList c;
    for (int i = 0; i < 11; ++i)
        c << QStringLiteral("ano%1").arg(i);
    return c;
}

QVariantList anos(const ValoresAnexo39& valores)
{
    QVariantList v;
    for (const Moeda& m : valores)
        v << QVariant::fromValue(m);
    return v;
}

bool existeNota(const QString& bimReferencia, const QString& anexo)
{
    return orgao()
               .escalar(QStringLiteral("SELECT count(*) FROM notaExplicativa WHERE anexo = ? AND "
                                       "BimReferencia = ?"),
                        {anexo.trimmed(), bimReferencia.trimmed()})
               .toLongLong() > 0;
}

} // namespace

// --- Annex 39 ---

bool InsereDespesaAnexo39(const DespesaAnexo39& d)
{
    return GravaOuMostraErro(QStringLiteral("Erro Gravando Dados do Anexo 39"), [&] {
        QVariantList v{ProximoCodigoGravacao(QStringLiteral("tabAnexo39Movimento"),
                                             QStringLiteral("idDespesa")),
                       Estado().BimReferenciaAtual, ParametroTexto(d.despesa)};
        v << anos(d.valores);
        orgao().executa(
            SqlInsercao(QStringLiteral("tabAnexo39Movimento"),
                        QStringList{QStringLiteral("idDespesa"), QStringLiteral("BimReferencia"),
                                    QStringLiteral("despesa")} +
                            colunasAnos()),
            v);
        return true;
    });
}

bool AtualizaDespesaAnexo39(qint64 idDespesa, const DespesaAnexo39& d)
{
    return GravaOuMostraErro(QStringLiteral("Erro Atualizando Anexo 39"), [&] {
        QVariantList v{ParametroTexto(d.despesa)};
        v << anos(d.valores) << idDespesa << Estado().BimReferenciaAtual;
        orgao().executa(SqlAtualizacao(QStringLiteral("tabAnexo39Movimento"),
                                       QStringList{QStringLiteral("despesa")} + colunasAnos(),
                                       QStringLiteral("idDespesa")) +
                            QStringLiteral(" AND BimReferencia = ?"),
                        v);
        return true;
    });
}

bool ExcluiDespesaAnexo39(qint64 idDespesa)
{
    return GravaOuMostraErro(QStringLiteral("Erro Deletando Dados do Anexo 39"), [&] {
        orgao().executa(QStringLiteral("DELETE FROM tabAnexo39Movimento WHERE idDespesa = ? AND "
                                       "BimReferencia = ?"),
                        {idDespesa, Estado().BimReferenciaAtual});
        return true;
    });
}

// --- Notes ---

bool GravaNotaExplicativa(const QString& bimReferencia, const QString& anexo, const QString& nota)
{
    try {
        const QString chave = anexo.trimmed();
        const QString periodo = bimReferencia.trimmed();
        qint64 gravadas = 0;
        if (existeNota(periodo, chave)) {
            gravadas = orgao().executa(QStringLiteral("UPDATE notaExplicativa SET nota = ? WHERE "
                                                      "anexo = ? AND BimReferencia = ?"),
                                       {ParametroTexto(nota), chave, periodo});
        } else {
            gravadas = orgao().executa(QStringLiteral("INSERT INTO notaExplicativa (BimReferencia, "
                                                      "anexo, nota) VALUES (?, ?, ?)"),
                                       {periodo, chave, ParametroTexto(nota.trimmed())});
        }
        return gravadas > 0;
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao salvar a nota explicativa do ") + anexo +
                   QStringLiteral(". Detalhes: ") + DescricaoErroAtual());
        return false;
    }
}

QString LeNotaExplicativa(const QString& bimReferencia, const QString& anexo)
{
    try {
        const QVariant nota = orgao().escalar(
            QStringLiteral("SELECT nota FROM notaExplicativa WHERE anexo = ? AND BimReferencia = ? "
                           "LIMIT 1"),
            {anexo.trimmed(), bimReferencia.trimmed()});
        return nota.toString().trimmed();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao carregar a nota explicativa do ") + anexo);
        return QString();
    }
}

bool ExisteNotaExplicativa(const QString& bimReferencia, const QString& anexo)
{
    try {
        return existeNota(bimReferencia, anexo);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao carregar a nota explicativa do ") + anexo);
        return false;
    }
}

// --- Note editor ---

const QString EstadoNotaExplicativa::SemInformacao =
    QStringLiteral("Anexo não contém informações para o bimestre.");

void EstadoNotaExplicativa::setTextoNota(const QString& texto)
{
    if (texto == SemInformacao) {
        // As a click would: the sentence is what is set aside.
        m_texto = SemInformacao;
        marca(true);
        return;
    }
    // Unchecking first brings back what was set aside; the note given wins.
    marca(false);
    m_texto = texto;
}

void EstadoNotaExplicativa::digita(const QString& texto)
{
    if (!m_marcado) m_texto = texto;
}

void EstadoNotaExplicativa::marca(bool marcado)
{
    if (marcado == m_marcado) return;
    m_marcado = marcado;
    if (marcado) {
        m_notaAuxiliar = m_texto;
        m_texto = SemInformacao;
    } else {
        m_texto = m_notaAuxiliar;
    }
}
