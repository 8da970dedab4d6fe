/*
 * Finds the open bimester, works out which annexes the body owes in it and builds the rows of the
 * annex list. LeAnexosBimestre fills the session's due flags, and MontaLista calls it and then
 * combines those flags with the registered rules and the tabIndice catalogue. The session's period
 * must be set beforehand, since the due digit and the search for data depend on it. MontaLista
 * turns standard exceptions into entries of its error list, while the other functions let them
 * through.
 */
#include "Periodo.h"

#include "Conversoes.h"
#include "Programa.h"
#include "Sessao.h"
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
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
        // For "05" the number runs 0, then 5, so a leading zero disappears; "3/2" stops at the
        // slash and gives 3.
        n = n * 10 + c.digitValue();
    }
    return n;
}

// The annex's own rules of the bimester, as its folder registered them.
RegistroDescricoes::RegraBimestre Regra(int anexo)
{
    // An annex with no registered rule yields a default one, so callers test devido, periodo and
    // colunaPeriodo before using them.
    return DescricoesRegistradas().regrasBimestre.value(anexo);
}

} // namespace

Bimestre LePeriodoAberto(const Banco& banco)
{
    // With several bimesters open the lowest key comes first, "201402" before "201403", so the
    // oldest one is taken. A row whose Situacao is null is not selected, as the comparison with
    // null is not true in SQL.
    const Consulta c =
        banco.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento "
                                      "WHERE Situacao <> ? ORDER BY BimReferencia"),
                       {Fechado});
    if (c.eof()) return {};
    return Bimestre::DaChave(c.texto(0));
}

void LeAnexosBimestre(Sessao& s)
{
    {
        const QString codigo = s.codigoOrgao.trimmed();
        // "Q" holds unless the RGF row with the highest id says exactly "36".
        s.periodicidadeRGF = QStringLiteral("Q");
        const QVariant periodicidade = s.banco.escalar(
            QStringLiteral("SELECT periodicidade FROM OpcionalidadeRREORGF WHERE tipo = ? "
                           "ORDER BY id DESC LIMIT 1"),
            {QStringLiteral("RGF")});
        if (!periodicidade.isNull() && periodicidade.toString() == QLatin1String("36"))
            s.periodicidadeRGF = QStringLiteral("S");

        const Consulta orgao = s.banco.consulta(
            QStringLiteral("SELECT tipoMenu, descricao FROM tabOrgaos WHERE codigo = ?"), {codigo});
        if (orgao.eof())
            throw Erro(QStringLiteral("O órgão %1 não consta do catálogo de órgãos (tabOrgaos).")
                           .arg(codigo));
        const QString tipoMenu = orgao.texto(QStringLiteral("tipoMenu")).trimmed();

        const Consulta menu = s.banco.consulta(
            QStringLiteral("SELECT TipoMenu, Anexo, Bimestre FROM tabMenu WHERE TipoMenu = ? "
                           "ORDER BY TipoMenu, Anexo"),
            {tipoMenu});
        // Both throws come before the loop, so on either error the due flags keep their former
        // contents, though periodicidadeRGF has already been set.
        if (menu.eof())
            throw Erro(QStringLiteral("Não há anexos cadastrados para o tipo de menu \"%1\".")
                           .arg(tipoMenu));

        // This is the digit searched for in tabMenu.Bimestre: "03" becomes "3", which "36"
        // contains and "246" does not. Without a period the text is empty and the digit becomes
        // "0".
        const QString digito = QString::number(
            NumeroInicial(s.periodo.ano() > 0 ? s.periodo.textoNumero() : QString()));
        // Only annexes with a row for this menu type are written; the flags are not cleared first,
        // so the others keep the value they had.
        for (Consulta m = menu; !m.eof(); m.proximo()) {
            const QString anexo = m.texto(QStringLiteral("Anexo"));
            bool ok = false;
            const int n = anexo.left(2).toInt(&ok);
            // The range protects the index into anexosHabilitados. A bad row such as "45" stops
            // the reading, and the flags of the rows before it stay set.
            if (!ok || n < 0 || n > 44)
                throw Erro(
                    QStringLiteral("Número de anexo inválido em tabMenu: \"%1\".").arg(anexo));
            // A registered rule decides alone; the Bimestre column is not consulted for that
            // annex.
            if (const auto devidoPorRegra = Regra(n).devido) {
                s.anexosHabilitados[size_t(n)] = devidoPorRegra(s.periodo, s.pastaDados) ? 1 : 0;
                continue;
            }
            const bool devido = !m.nulo(QStringLiteral("Bimestre")) &&
                                m.texto(QStringLiteral("Bimestre")).contains(digito);
            s.anexosHabilitados[size_t(n)] = devido ? 1 : 0;
        }
        // Set last, so the description changes only when every menu row was accepted.
        s.descricaoOrgao = orgao.texto(QStringLiteral("descricao"));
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
    // The leading :: picks the global type and function; without it these names would mean the
    // local ones of this namespace.
    const ::TabelaAnexo* d = ::TabelaDoAnexo(anexo);
    if (!d) return {};
    // A period column named by the annex's rule takes precedence over the one registered with its
    // table.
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

QString DescricaoOrgaoIncompativel(const Sessao& sessao)
{
    const Banco& banco = sessao.banco;
    const Consulta chave =
        banco.consulta(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave LIMIT 1"));
    // An empty answer stands for matching codes, but also for a missing settings row or a code
    // absent from tabOrgaos, so AvisoOrgaoIncompativel warns only when the other body's
    // description is found.
    if (chave.eof()) return {};
    const QString codigo = chave.texto(0);
    if (codigo == sessao.codigoOrgao) return {};
    const Consulta orgao = banco.consulta(
        QStringLiteral("SELECT descricao FROM tabOrgaos WHERE codigo = ?"), {codigo});
    if (orgao.eof()) return {};
    return orgao.texto(0);
}

QString AvisoOrgaoIncompativel(const Sessao& sessao)
{
    const QString orgao = DescricaoOrgaoIncompativel(sessao);
    if (orgao.isEmpty()) return {};
    return QStringLiteral("Ha incompatibilidade dos dados do orgão, pois o mesmo esta sendo "
                          "gerado para ") +
           orgao + QStringLiteral(" entre em contato com ZEL para maiores informações.");
}

int ChaveCatalogo(int anexo)
{
    // From 23 on the catalogue's number is one behind the annex's: 22 stays 22, 23 becomes 22 and
    // 44 becomes 43. Annexes 22 and 23 therefore share a key.
    return anexo <= 22 ? anexo : anexo - 1;
}

bool AnexoTemDados(const Banco& banco, const Bimestre& periodo, int anexo)
{
    const TabelaAnexo t = TabelaDoAnexo(anexo);
    if (t.tabela.isEmpty()) return false;
    // A body made before the annex had a table of its own simply has no rows of it.
    if (!banco.existeTabela(t.tabela)) return false;
    const QString ref = periodo.ano() > 0 ? periodo.chave() : QString();
    const auto comoEscrito = Regra(anexo).periodo;
    // An annex whose rows hold the period in another form supplies its own writer, which is called
    // only with a real period; otherwise the plain key is compared.
    const QString escrito = comoEscrito && periodo.ano() > 0 ? comoEscrito(periodo) : ref;
    // Table and column names cannot be bound as parameters, so they enter the text through
    // Identificador while the period is bound. One matching row is enough, and a null answer means
    // there is none.
    const QVariant achou = banco.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                             .arg(Identificador(t.tabela), Identificador(t.coluna)),
                                         {escrito});
    return !achou.isNull();
}

ListaAnexos MontaLista(Sessao& s)
{
    ListaAnexos r;
    QVector<AnexoDoBimestre>& linhas = r.linhas;
    try {
        // A failure here is recorded and the list is still built, from whatever flags the session
        // holds at that point.
        try {
            LeAnexosBimestre(s);
        } catch (const std::exception& erro) {
            r.erros.append({TextoErroAnexos, ErroDe(erro)});
        }
        const Bimestre periodo = s.periodo;
        const Banco& banco = s.banco;
        for (int n = 1; n <= 44; ++n) {
            // Annex 44 is decided by the menu type as well. This step can only raise the flag to
            // 1, so a 1 set by LeAnexosBimestre stays whatever the type.
            if (n == 44) {
                const Consulta orgao = banco.consulta(
                    QStringLiteral("SELECT tipomenu FROM tabOrgaos WHERE codigo = ?"),
                    {s.codigoOrgao.trimmed()});
                if (!orgao.eof() && DeveAnexo44(orgao.texto(0).trimmed()))
                    s.anexosHabilitados[44] = 1;
            }
            if (s.anexosHabilitados[size_t(n)] != 1) continue;
            const RegistroDescricoes::RegraBimestre regra = Regra(n);
            if (!regra.listado) continue;
            // The catalogue is searched by the shifted key in two digits: annex 5 as "05", annex
            // 24 as "23".
            const int chave = ChaveCatalogo(n);
            const Consulta indice = banco.consulta(
                QStringLiteral("SELECT descricao, alteracoes FROM tabIndice WHERE Anexo = ?"),
                {QStringLiteral("%1").arg(chave, 2, 10, QChar('0'))});
            if (indice.eof()) continue;
            AnexoDoBimestre linha;
            linha.anexo = n;
            linha.titulo = indice.texto(QStringLiteral("descricao")).trimmed();
            linha.obrigatoriedade = regra.seOcorreu ? TextoObrigatorioSeOcorreu : TextoObrigatorio;
            // A failed check costs only the data flag: the row is still listed, as having no data.
            // The error names the catalogue key, so annex 30 is reported as 29.
            try {
                linha.temDados = AnexoTemDados(banco, periodo, n);
            } catch (const std::exception& erro) {
                r.erros.append({QStringLiteral("Erro Validando Anexo ") + QString::number(chave),
                                ErroDe(erro)});
                linha.temDados = false;
            }
            linha.alteracoes = indice.texto(QStringLiteral("alteracoes"));
            // Blanks alone count as no changes, though alteracoes keeps the text untrimmed.
            linha.textoAlteracoes =
                linha.alteracoes.trimmed().isEmpty() ? TextoSemModificacoes : TextoComModificacoes;
            linhas.append(linha);
        }
    } catch (const std::exception& erro) {
        // Rows appended before the failure stay in the answer.
        r.erros.append({QStringLiteral("Erro ao tentar carregar lista."), ErroDe(erro)});
    }
    return r;
}

QString TextoBimestre(const Bimestre& periodo)
{
    // Only the number comes from the period, "02" being shown as 2; the year is the program's
    // AnoExercicio.
    return QString::number(NumeroInicial(periodo.textoNumero())) +
           QStringLiteral("º bimestre do ano ") + QString::number(AnoExercicio);
}

} // namespace AnexosDoBimestre
