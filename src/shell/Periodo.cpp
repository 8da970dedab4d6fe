#include "Periodo.h"

#include "Conversoes.h"
#include "Estado.h"
#include "descriptions/Descricoes.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"

namespace {

const QString Fechado = QStringLiteral("FECHADO");

// The number written in the leading digits of a text; none reads as 0.
int NumeroInicial(const QString& texto)
{
    int n = 0;
    for (const QChar c : texto) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QString CodigoOrgaoAtual()
{
    return Estado().CodigoOrgao.trimmed();
}

// The annex's own rules of the bimester, as its folder registered them.
RegistroDescricoes::RegraBimestre Regra(int anexo)
{
    return DescricoesRegistradas().regrasBimestre.value(anexo);
}

} // namespace

void CarregaPeriodoAberto()
{
    try {
        const Consulta c = Estado().BancoOrgao.consulta(
            QStringLiteral("SELECT BimReferencia FROM tabControleMovimento "
                           "WHERE Situacao <> ? ORDER BY BimReferencia"),
            {Fechado});
        if (c.eof()) {
            Estado().BimReferenciaAtual.clear();
            Estado().BimestreAtual.clear();
            return;
        }
        const QString bim = c.texto(0);
        Estado().BimReferenciaAtual = bim.trimmed();
        Estado().BimestreAtual = Bimestre::DaChave(bim).textoNumero();
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar Consultar Periodos."), e);
    }
}

void CarregaAnexosBimestre()
{
    EstadoExecucao& e = Estado();
    try {
        e.PeriodicidadeRGF = QStringLiteral("Q");
        const QVariant periodicidade = e.BancoOrgao.escalar(
            QStringLiteral("SELECT periodicidade FROM OpcionalidadeRREORGF WHERE tipo = ? "
                           "ORDER BY id DESC LIMIT 1"),
            {QStringLiteral("RGF")});
        if (!periodicidade.isNull() && periodicidade.toString() == QLatin1String("36"))
            e.PeriodicidadeRGF = QStringLiteral("S");

        const Consulta orgao = e.BancoOrgao.consulta(
            QStringLiteral("SELECT tipoMenu, descricao FROM tabOrgaos WHERE codigo = ?"),
            {CodigoOrgaoAtual()});
        if (orgao.eof())
            throw Erro(QStringLiteral("O órgão %1 não consta do catálogo de órgãos (tabOrgaos).")
                           .arg(CodigoOrgaoAtual()));
        const QString tipoMenu = orgao.texto(QStringLiteral("tipoMenu")).trimmed();

        const Consulta menu = e.BancoOrgao.consulta(
            QStringLiteral("SELECT TipoMenu, Anexo, Bimestre FROM tabMenu WHERE TipoMenu = ? "
                           "ORDER BY TipoMenu, Anexo"),
            {tipoMenu});
        if (menu.eof())
            throw Erro(QStringLiteral("Não há anexos cadastrados para o tipo de menu \"%1\".")
                           .arg(tipoMenu));

        const QString digito = QString::number(NumeroInicial(e.BimestreAtual));
        for (Consulta m = menu; !m.eof(); m.proximo()) {
            const QString anexo = m.texto(QStringLiteral("Anexo"));
            bool ok = false;
            const int n = anexo.left(2).toInt(&ok);
            if (!ok || n < 0 || n > 44)
                throw Erro(
                    QStringLiteral("Número de anexo inválido em tabMenu: \"%1\".").arg(anexo));
            if (const auto devidoPorRegra = Regra(n).devido) {
                e.AnexosHabilitados[size_t(n)] =
                    devidoPorRegra(e.BimReferenciaAtual, e.PastaDados) ? 1 : 0;
                continue;
            }
            const bool devido = !m.nulo(QStringLiteral("Bimestre")) &&
                                m.texto(QStringLiteral("Bimestre")).contains(digito);
            e.AnexosHabilitados[size_t(n)] = devido ? 1 : 0;
        }
        e.DescricaoOrgao = orgao.texto(QStringLiteral("descricao"));
    } catch (const std::exception& erro) {
        MostraErro(QStringLiteral("Erro ao tentar Carregar Anexos."), erro);
    }
}

namespace AnexosDoBimestre {

namespace {

// Where an annex keeps its rows: the table and its period column.
struct TabelaAnexo
{
    QString tabela;
    QString coluna;
};

// As the annex folders register it.
TabelaAnexo TabelaDoAnexo(int anexo)
{
    const ::TabelaAnexo* d = ::TabelaDoAnexo(anexo);
    if (!d) return {};
    const QString coluna = Regra(anexo).colunaPeriodo;
    return {d->nome, coluna.isEmpty() ? d->periodo : coluna};
}

// Stays here: the declaration of sending has no folder of its own in this version.
bool DeveAnexo44(const QString& tipoMenu)
{
    static const QStringList tipos = {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("J"),
                                      QStringLiteral("F"), QStringLiteral("H"), QStringLiteral("I"),
                                      QStringLiteral("D")};
    return tipos.contains(tipoMenu);
}

} // namespace

QString DescricaoOrgaoIncompativel()
{
    const Banco& banco = Estado().BancoOrgao;
    const Consulta chave =
        banco.consulta(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave LIMIT 1"));
    if (chave.eof()) return {};
    const QString codigo = chave.texto(0);
    if (codigo == Estado().CodigoOrgao) return {};
    const Consulta orgao = banco.consulta(
        QStringLiteral("SELECT descricao FROM tabOrgaos WHERE codigo = ?"), {codigo});
    if (orgao.eof()) return {};
    return orgao.texto(0);
}

QString AvisoOrgaoIncompativel()
{
    const QString orgao = DescricaoOrgaoIncompativel();
    if (orgao.isEmpty()) return {};
    return QStringLiteral("Ha incompatibilidade dos dados do orgão, pois o mesmo esta sendo "
                          "gerado para ") +
           orgao + QStringLiteral(" entre em contato com ZEL para maiores informações.");
}

int ChaveCatalogo(int anexo)
{
    return anexo <= 22 ? anexo : anexo - 1;
}

bool AnexoTemDados(int anexo)
{
    const TabelaAnexo t = TabelaDoAnexo(anexo);
    if (t.tabela.isEmpty()) return false;
    const Banco& banco = Estado().BancoOrgao;
    // A body made before the annex had a table of its own simply has no rows of it.
    if (!banco.existeTabela(t.tabela)) return false;
    const QString ref = Estado().BimReferenciaAtual;
    const auto comoEscrito = Regra(anexo).periodo;
    const QString periodo = comoEscrito ? comoEscrito(ref) : ref;
    const QVariant achou = banco.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                             .arg(Identificador(t.tabela), Identificador(t.coluna)),
                                         {periodo});
    return !achou.isNull();
}

QVector<AnexoDoBimestre> Lista()
{
    QVector<AnexoDoBimestre> linhas;
    try {
        CarregaAnexosBimestre();
        EstadoExecucao& e = Estado();
        const Banco& banco = e.BancoOrgao;
        for (int n = 1; n <= 44; ++n) {
            if (n == 44) {
                const Consulta orgao = banco.consulta(
                    QStringLiteral("SELECT tipomenu FROM tabOrgaos WHERE codigo = ?"),
                    {CodigoOrgaoAtual()});
                if (!orgao.eof() && DeveAnexo44(orgao.texto(0).trimmed()))
                    e.AnexosHabilitados[44] = 1;
            }
            if (e.AnexosHabilitados[size_t(n)] != 1) continue;
            const RegistroDescricoes::RegraBimestre regra = Regra(n);
            if (!regra.listado) continue;
            const int chave = ChaveCatalogo(n);
            const Consulta indice = banco.consulta(
                QStringLiteral("SELECT descricao, alteracoes FROM tabIndice WHERE Anexo = ?"),
                {QStringLiteral("%1").arg(chave, 2, 10, QChar('0'))});
            if (indice.eof()) continue;
            AnexoDoBimestre linha;
            linha.anexo = n;
            linha.titulo = indice.texto(QStringLiteral("descricao")).trimmed();
            linha.obrigatoriedade = regra.seOcorreu ? TextoObrigatorioSeOcorreu : TextoObrigatorio;
            try {
                linha.temDados = AnexoTemDados(n);
            } catch (const std::exception& erro) {
                MostraErro(QStringLiteral("Erro Validando Anexo ") + QString::number(chave), erro);
                linha.temDados = false;
            }
            linha.alteracoes = indice.texto(QStringLiteral("alteracoes"));
            linha.textoAlteracoes =
                linha.alteracoes.trimmed().isEmpty() ? TextoSemModificacoes : TextoComModificacoes;
            linhas.append(linha);
        }
    } catch (const std::exception& erro) {
        MostraErro(QStringLiteral("Erro ao tentar carregar lista."), erro);
    }
    return linhas;
}

QString TextoBimestre(const QString& bimReferencia)
{
    return QString::number(NumeroInicial(Bimestre::DaChave(bimReferencia).textoNumero())) +
           QStringLiteral("º bimestre do ano ") + QString::number(AnoExercicio);
}

} // namespace AnexosDoBimestre
