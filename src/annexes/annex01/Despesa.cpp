#include "Despesa.h"

#include "annexes/descriptions/DescricaoAnexo01.h"
#include "classification/Classificacao.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "store/Pesquisas.h"

#include <QStringList>

ChaveDespesa ChaveDespesa::De(const LinhaDespesa& l)
{
    ChaveDespesa c;
    c.categoria = l.natureza.mid(0, 1);
    c.grupo = l.natureza.mid(1, 1);
    c.modalidade = l.natureza.mid(2, 2);
    c.elemento = l.natureza.mid(4, 2);
    c.desdobramento = l.natureza.mid(6, 2);
    c.fonte = l.fonte;
    c.institucional = l.institucional.trimmed();
    c.funcao = l.funcional.left(2);
    c.subfuncao = l.funcional.size() >= 3 ? l.funcional.right(3) : l.funcional;
    c.programa = l.programa;
    c.atividade = l.projeto;
    return c;
}

namespace Despesa {
namespace {

const auto banco = Classificacao::BancoAtual;

const auto periodo = Classificacao::PeriodoAtual;

bool bimestre06()
{
    return periodo().right(2) == QLatin1String("06");
}

// The eleven columns of a line's key besides the period, in one order.
const QString CondicaoChave = QStringLiteral(
    "Codigo_tabDespesaCategoriaEconomica = ? AND Codigo_tabDespesaGrupoDespesa = ? AND "
    "Codigo_tabDespesaModalidadeAplicacao = ? AND Codigo_tabDespesaElementoDespesa = ? AND "
    "Codigo_tabDespesaDesdobramentoDespesa = ? AND Codigo_FontedeRecursos = ? AND "
    "TRIM(Codigo_ClassInstitucional) = ? AND Codigo_Funcao = ? AND Codigo_SubFuncao = ? AND "
    "Codigo_Programa = ? AND Codigo_Atividade = ?");

QVariantList valoresChave(const ChaveDespesa& c)
{
    return {c.categoria, c.grupo,         c.modalidade, c.elemento, c.desdobramento, c.fonte,
            c.institucional.trimmed(), c.funcao, c.subfuncao,  c.programa, c.atividade};
}

QVariant moeda(Moeda m)
{
    return QVariant::fromValue(m);
}

bool existeCodigo(const QString& tabela, const QString& codigo)
{
    return !banco()
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE Codigo = ? LIMIT 1").arg(Identificador(tabela)),
                         {codigo})
                .isNull();
}

} // namespace

Totais TotaisDoPeriodo(const Banco& banco, const QString& bimReferencia)
{
    const Consulta c = banco.consulta(
        ComTabelasAnexo01(QStringLiteral("SELECT COUNT(*), SUM({dotInicial}), SUM({dotAtualizada}), SUM({empBimestre}), "
                                         "SUM({empExercicio}), SUM({liqBimestre}), SUM({liqExercicio}) FROM {despesa} "
                                         "WHERE BimReferencia = ?")),
        {bimReferencia});
    const auto v = [&c](int i) { return Moeda::deBruto(c.valor(i).toLongLong()); };
    return {c.inteiro(0), v(1), v(2), v(3), v(4), v(5), v(6)};
}

QList<LinhaDespesa> Carrega()
{
    const bool municipal = RetornaEsfera() == QLatin1String("M");
    const QString fonte =
        municipal
            ? QStringLiteral(
                  "(SELECT CASE WHEN u.codigo IS NOT NULL AND g.codigo IS NOT NULL AND e.codigo IS NOT NULL "
                  "THEN u.descricao || ' - ' || g.descricao || ' - ' || e.descricao ELSE m.descricao END "
                  "FROM FontesGovernoMunicipal m LEFT JOIN FontesGovernoMunicipalIdentificadorUso u ON "
                  "u.codigo = m.NumeroDocumentoIdentificacao LEFT JOIN "
                  "FontesGovernoMunicipalGrupoDestinacaoRecurso g ON g.codigo = "
                  "m.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos LEFT JOIN "
                  "FontesGovernoMunicipalEspecificacaoFonte e ON e.codigo = "
                  "m.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos WHERE m.codigo = "
                  "d.Codigo_FontedeRecursos ORDER BY m.idFontesGovernoMunicipal LIMIT 1)")
            : QStringLiteral("(SELECT s.descricao FROM FontesGovernoEstadual s WHERE s.codigo = "
                             "d.Codigo_FontedeRecursos ORDER BY s.idFontesGovernoEstadual LIMIT 1)");
    const QString existeFonte =
        municipal ? QStringLiteral("EXISTS (SELECT 1 FROM FontesGovernoMunicipal m WHERE m.codigo = "
                                   "d.Codigo_FontedeRecursos)")
                  : QStringLiteral("EXISTS (SELECT 1 FROM FontesGovernoEstadual s WHERE s.codigo = "
                                   "d.Codigo_FontedeRecursos)");
    const QString sql =
        QStringLiteral("SELECT d.Codigo_FontedeRecursos, ") + fonte +
        QStringLiteral(
            ", d.Codigo_ClassInstitucional, (SELECT u.nome FROM ClassificacaoInstitucionalUnidadeOrcamentaria u "
            "INNER JOIN ClassificacaoInstitucionalOrgao o ON o.idClassificacaoInstitucionalOrgao = "
            "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao WHERE o.codigo = "
            "substr(d.Codigo_ClassInstitucional, 1, 2) AND TRIM(u.codigo) = "
            "TRIM(substr(d.Codigo_ClassInstitucional, 3, 8)) LIMIT 1), "
            "COALESCE(d.Codigo_Funcao, '') || COALESCE(d.Codigo_SubFuncao, ''), (SELECT sf.Descricao FROM "
            "ClassificacaoFuncionalSubfuncao sf WHERE sf.Codigo = d.Codigo_SubFuncao LIMIT 1), "
            "d.Codigo_Programa, d.Codigo_Atividade, d.DescricaoProjeto, "
            "COALESCE(d.Codigo_tabDespesaCategoriaEconomica, '') || COALESCE(d.Codigo_tabDespesaGrupoDespesa, '') "
            "|| COALESCE(d.Codigo_tabDespesaModalidadeAplicacao, '') || "
            "COALESCE(d.Codigo_tabDespesaElementoDespesa, '') || COALESCE(d.Codigo_tabDespesaDesdobramentoDespesa, ''), "
            "d.ValorDotInicial, d.ValorDotAtualizada, d.ValorEmpBimestre, d.ValorEmpExercicio, "
            "d.ValorLiqBimestre, d.ValorLiqExercicio, d.ValorPagoExercicio, d.ValorRPNP, ") +
        existeFonte +
        QStringLiteral(
            " AND EXISTS (SELECT 1 FROM ClassificacaoNaturezaElementoDespesa x WHERE x.Codigo = "
            "d.Codigo_tabDespesaElementoDespesa) AND EXISTS (SELECT 1 FROM ClassificacaoFuncionalSubfuncao x "
            "WHERE x.Codigo = d.Codigo_SubFuncao) AND EXISTS (SELECT 1 FROM "
            "ClassificacaoNaturezaDesdobramentoDespesa x WHERE x.Codigo = d.Codigo_tabDespesaDesdobramentoDespesa) "
            "FROM viewAnexo01Despesa d WHERE d.BimReferencia = ? ORDER BY "
            "COALESCE(d.Codigo_tabDespesaCategoriaEconomica, '') || COALESCE(d.Codigo_tabDespesaGrupoDespesa, '') "
            "|| COALESCE(d.Codigo_tabDespesaModalidadeAplicacao, '') || "
            "COALESCE(d.Codigo_tabDespesaElementoDespesa, '')");
    QList<LinhaDespesa> r;
    Consulta c = banco().consulta(sql, {periodo()});
    Ponteiro::Ampulheta ampulheta;
    for (; !c.eof(); c.proximo()) {
        LinhaDespesa l;
        l.fonte = c.texto(0);
        l.descricaoFonte = c.texto(1);
        l.institucional = c.texto(2);
        l.descricaoInstitucional = c.texto(3);
        l.funcional = c.texto(4);
        l.descricaoFuncional = c.texto(5);
        l.programa = c.texto(6);
        l.projeto = c.texto(7);
        l.descricaoProjeto = c.texto(8);
        l.natureza = c.texto(9);
        Moeda* valores[] = {&l.dotInicial,   &l.dotAtualizada, &l.empBimestre,   &l.empExercicio,
                            &l.liqBimestre,  &l.liqExercicio,  &l.pagoExercicio, &l.rpnp};
        for (int i = 0; i < 8; ++i)
            *valores[i] = Moeda::deBruto(c.inteiro(10 + i));
        l.reconhecida = c.inteiro(18) != 0;
        l.descricaoNatureza = DescricaoNatureza(l.natureza);
        r.append(l);
    }
    return r;
}

void Inclui(const LinhaDespesa& l)
{
    Ponteiro::Ampulheta ampulheta;
    const ChaveDespesa c = ChaveDespesa::De(l);
    banco().executa(
        ComTabelasAnexo01(QStringLiteral("INSERT INTO {despesa} (BimReferencia, Codigo_FontedeRecursos, "
                       "Codigo_ClassInstitucional, Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, "
                       "Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, "
                       "Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, "
                       "Codigo_tabDespesaDesdobramentoDespesa, {dotInicial}, {dotAtualizada}, "
                       "{empBimestre}, {empExercicio}, {liqBimestre}, {liqExercicio}, "
                       "{pagoExercicio}, {rpnpDespesa}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)")),
        {periodo(), l.fonte, l.institucional, c.funcao, c.subfuncao, c.programa, c.atividade, c.categoria,
         c.grupo, c.modalidade, c.elemento, c.desdobramento, moeda(l.dotInicial), moeda(l.dotAtualizada),
         moeda(l.empBimestre), moeda(l.empExercicio), moeda(l.liqBimestre), moeda(l.liqExercicio),
         moeda(l.pagoExercicio), moeda(bimestre06() ? l.rpnp : Moeda())});
}

void Atualiza(const ChaveDespesa& antiga, const LinhaDespesa& l)
{
    Ponteiro::Ampulheta ampulheta;
    const ChaveDespesa c = ChaveDespesa::De(l);
    QVariantList p{l.fonte,
                   l.institucional,
                   c.funcao,
                   c.subfuncao,
                   c.programa,
                   c.atividade,
                   c.categoria,
                   c.grupo,
                   c.modalidade,
                   c.elemento,
                   c.desdobramento,
                   moeda(l.dotInicial),
                   moeda(l.dotAtualizada),
                   moeda(l.empBimestre),
                   moeda(l.empExercicio),
                   moeda(l.liqBimestre),
                   moeda(l.liqExercicio),
                   moeda(l.pagoExercicio),
                   moeda(l.rpnp),
                   periodo()};
    p += valoresChave(antiga);
    banco().executa(
        ComTabelasAnexo01(QStringLiteral("UPDATE {despesa} SET Codigo_FontedeRecursos = ?, Codigo_ClassInstitucional = ?, "
                       "Codigo_Funcao = ?, Codigo_SubFuncao = ?, Codigo_Programa = ?, Codigo_Atividade = ?, "
                       "Codigo_tabDespesaCategoriaEconomica = ?, Codigo_tabDespesaGrupoDespesa = ?, "
                       "Codigo_tabDespesaModalidadeAplicacao = ?, Codigo_tabDespesaElementoDespesa = ?, "
                       "Codigo_tabDespesaDesdobramentoDespesa = ?, {dotInicial} = ?, {dotAtualizada} = ?, "
                       "{empBimestre} = ?, {empExercicio} = ?, {liqBimestre} = ?, "
                       "{liqExercicio} = ?, {pagoExercicio} = ?, {rpnpDespesa} = ? WHERE BimReferencia = ? "
                       "AND ")) +
            CondicaoChave,
        p);
}

void Exclui(const ChaveDespesa& chave)
{
    Ponteiro::Ampulheta ampulheta;
    banco().executa(ComTabelasAnexo01(QStringLiteral("DELETE FROM {despesa} WHERE BimReferencia = ? AND ")) + CondicaoChave,
                    QVariantList{periodo()} + valoresChave(chave));
}

bool Existe(const ChaveDespesa& chave, const ChaveDespesa* exceto)
{
    if (exceto && *exceto == chave) return false;
    return !banco()
                .escalar(ComTabelasAnexo01(QStringLiteral("SELECT 1 FROM {despesa} WHERE BimReferencia = ? AND ")) +
                             CondicaoChave + QStringLiteral(" LIMIT 1"),
                         QVariantList{periodo()} + valoresChave(chave))
                .isNull();
}

QString CriticaCampos(const LinhaDespesa& l)
{
    for (const QString* t : {&l.fonte, &l.descricaoFonte, &l.institucional, &l.descricaoInstitucional,
                             &l.funcional, &l.descricaoFuncional, &l.programa, &l.projeto, &l.descricaoProjeto,
                             &l.natureza, &l.descricaoNatureza})
        if (t->trimmed().isEmpty()) return QStringLiteral("Preencha Todos os Campos.");
    return QString();
}

QString Valida(const LinhaDespesa& l)
{
    Ponteiro::Ampulheta ampulheta;
    const QString crlf = QStringLiteral("\r\n");
    QString falta;
    try {
        const ChaveDespesa c = ChaveDespesa::De(l);
        const struct
        {
            const char* tabela;
            const QString& codigo;
            const char* texto;
        } partes[] = {
            {"ClassificacaoNaturezaCategoriaEconomica", c.categoria, "Código da Categoria Econômica inválido."},
            {"ClassificacaoNaturezaGrupoNaturezaDespesa", c.grupo, "Código do Grupo de Despesa inválido."},
            {"ClassificacaoNaturezaModalidadeAplicacao", c.modalidade,
             "Código da Modalidade de Aplicação inválido."},
            {"ClassificacaoNaturezaElementoDespesa", c.elemento, "Código do Elemento de Despesa inválido."},
            {"ClassificacaoNaturezaDesdobramentoDespesa", c.desdobramento,
             "Código do Desdobramento de Despesa inválido."},
        };
        for (const auto& p : partes)
            if (!existeCodigo(QString::fromLatin1(p.tabela), p.codigo)) falta = QString::fromUtf8(p.texto) + crlf;
        const bool reserva = c.categoria == QLatin1String("9");
        const auto regra = [&](bool falha, const char* texto) {
            if (falha) falta = QString::fromUtf8(texto) + crlf;
        };
        regra(l.empExercicio < l.empBimestre,
              "O valor Empenhado até o bimestre não pode ser inferior ao do bimestre corrente.");
        regra(reserva && !l.empBimestre.zero(),
              "Em Reserva de Contingência, o valor emp. no bimestre não pode ser diferente de zero.");
        regra(reserva && !l.empExercicio.zero(),
              "Em Reserva de Contingência, o valor emp. no exercício não pode ser diferente de zero.");
        regra(l.liqExercicio < l.liqBimestre,
              "O valor Liquidado até o bimestre não pode ser inferior ao do Bimestre corrente.");
        regra(reserva && !l.liqBimestre.zero(),
              "Em Reserva de Contingência, o valor liq. no bimestre não pode ser diferente de zero.");
        regra(reserva && !l.liqExercicio.zero(),
              "Em Reserva de Contingência, o valor liq. no exercício não pode ser diferente de Zero.");
        if (l.liqExercicio > l.empExercicio)
            falta = QStringLiteral("Valor Liquidado até o bimestre não pode ser maior que Valor Empenhado até o "
                                   "bimestre.");
        else if (l.liqExercicio > l.dotAtualizada)
            falta = QStringLiteral("Valor Liquidado até o bimestre não pode ser maior que Valor Atualizado.");
        else if (l.empExercicio > l.dotAtualizada)
            falta = QStringLiteral("Valor Empenhado até o bimestre não pode ser maior que Valor Atualizado.");
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar validar dados."));
        return falta;
    }
    if (!falta.isEmpty()) falta += crlf + QStringLiteral(" Pressione 'Esc' para cancelar!");
    return falta;
}

QString CriticaRepetida(const LinhaDespesa& l, const ChaveDespesa* antiga)
{
    if (Existe(ChaveDespesa::De(l), antiga))
        return QStringLiteral("Já existe uma linha de despesa com esta classificação neste bimestre.");
    return QString();
}

Anteriores CalculaAcumulado(const LinhaDespesa& l, const Anteriores& anterior)
{
    try {
        const Consulta c = banco().consulta(
            ComTabelasAnexo01(QStringLiteral("SELECT COALESCE(SUM({empBimestre}), 0), COALESCE(SUM({liqBimestre}), 0) FROM "
                           "{despesa} WHERE BimReferencia < ? AND ")) +
                CondicaoChave,
            QVariantList{periodo()} + valoresChave(ChaveDespesa::De(l)));
        return {Moeda::deBruto(c.inteiro(0)), Moeda::deBruto(c.inteiro(1))};
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar calcular acumulado."));
        return anterior;
    }
}

DotacaoBimestre01 VerificaInicial(const QString& natureza, const DotacaoBimestre01& anterior)
{
    try {
        const Consulta c = banco().consulta(
            ComTabelasAnexo01(QStringLiteral("SELECT {dotInicial}, {dotAtualizada} FROM {despesa} WHERE "
                           "BimReferencia = ? AND Codigo_tabDespesaCategoriaEconomica = ? AND "
                           "Codigo_tabDespesaGrupoDespesa = ? AND Codigo_tabDespesaModalidadeAplicacao = ? AND "
                           "Codigo_tabDespesaElementoDespesa = ? AND Codigo_tabDespesaDesdobramentoDespesa = ? "
                           "LIMIT 1")),
            {Bimestre::DaChave(periodo()).doAno(1).chave(), natureza.mid(0, 1), natureza.mid(1, 1), natureza.mid(2, 2),
             natureza.mid(4, 2), natureza.mid(6, 2)});
        if (c.eof()) return {};
        return {Moeda::deBruto(c.inteiro(0)), Moeda::deBruto(c.inteiro(1))};
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar realizar veirificação inicial."));
        return anterior;
    }
}

QString DescricaoNatureza(const QString& natureza)
{
    if (natureza.size() < 8) return QString();
    return natureza.mid(6, 2) == QLatin1String("00") ? RetornaDescricaoElemento(natureza)
                                                     : RetornaDescricaoDesdobramento(natureza);
}

QString DescricaoSubfuncao(const QString& funcional)
{
    if (funcional.size() < 3) return QString();
    return banco()
        .escalar(QStringLiteral("SELECT Descricao FROM ClassificacaoFuncionalSubfuncao WHERE Codigo = ? LIMIT 1"),
                 {funcional.right(3)})
        .toString();
}

QString DescricaoProjeto(const QString& programa, const QString& projeto)
{
    return banco()
        .escalar(QStringLiteral("SELECT j.descricao FROM ClassificacaoProgramaticaProjeto j INNER JOIN "
                                "ClassificacaoProgramaticaPrograma p ON p.idClassificacaoProgramaticaPrograma = "
                                "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma WHERE j.codigo = "
                                "? AND j.bimestre_referencia = ? AND p.codigo = ? LIMIT 1"),
                 {projeto, periodo(), programa})
        .toString();
}

QString DescricaoFonteMunicipal(const QString& codigo, bool* encontrada)
{
    const Consulta c = banco().consulta(
        QStringLiteral("SELECT m.descricao, COALESCE(u.descricao, '') || '. ' || COALESCE(g.Codificacao, '') || "
                       "'. ' || COALESCE(e.Denominacao, '') FROM Fontes f INNER JOIN FontesGovernoMunicipal m ON "
                       "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = m.idFontesGovernoMunicipal LEFT JOIN "
                       "FontesGovernoMunicipalIdentificadorUso u ON u.codigo = m.NumeroDocumentoIdentificacao "
                       "LEFT JOIN FontesGovernoMunicipalGrupoDestinacaoRecurso g ON g.codigo = "
                       "m.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos LEFT JOIN "
                       "FontesGovernoMunicipalEspecificacaoFonte e ON e.codigo = "
                       "m.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos WHERE "
                       "f.BimReferencia = ? AND m.codigo = ? ORDER BY m.codigo LIMIT 1"),
        {periodo(), codigo});
    if (encontrada) *encontrada = !c.eof();
    if (c.eof()) return QString();
    return c.texto(0).isEmpty() ? c.texto(1) : c.texto(0);
}

} // namespace Despesa
