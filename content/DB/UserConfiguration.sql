-- The player's unit designs and decks as a new player starts with them, packaged as
-- "DB/UserConfiguration" and copied to the data folder only when the player has none.
-- Built by `vandrel-content build`: key('Path') is the key hash of a full path.
--
-- "DefaultUnitConfiguration" holds the shipped design of every unit type (the crafting
-- screen starts a new unit from it); "UnitConfiguration" the player's own designs, here the
-- starter designs; "UnitMount" and "UnitAbility" the equipment per slot and the abilities
-- (equipment configuration ids of "DB/UnitsParts") of the designs of both tables, keyed by
-- the design's key alone. So the keys of the two tables never meet: starter designs count
-- from 1, default designs from 1001. "DeckConfiguration" and "DeckUnit" are the decks: a
-- hero (a hero key of "DB/UnitsParts") and its designs in deck order, the hero's design
-- first, then one design per unit type of the hero's three deck slots.

CREATE TABLE UnitConfiguration (
    UnitConfigurationKey INTEGER PRIMARY KEY,
    UnitConfigurationName TEXT,
    UnitTypeKey INTEGER
);
CREATE TABLE DefaultUnitConfiguration (
    UnitConfigurationKey INTEGER PRIMARY KEY,
    UnitConfigurationName TEXT,
    UnitTypeKey INTEGER
);
CREATE TABLE UnitMount ( UnitConfigurationKey INTEGER, SlotKey INTEGER, EquipmentKey INTEGER );
CREATE TABLE UnitAbility ( UnitConfigurationKey INTEGER, AbilityConfigurationId INTEGER );
CREATE TABLE DeckConfiguration (
    DeckConfigurationKey INTEGER PRIMARY KEY,
    DeckConfigurationName TEXT,
    HeroKey INTEGER
);
CREATE TABLE DeckUnit ( DeckConfigurationKey INTEGER, UnitConfigurationKey INTEGER );

-- Designs: key, name, unit type, then one row per filled slot and per ability.
CREATE TEMP TABLE Designs ( Id INTEGER, Name TEXT, UnitType TEXT );
CREATE TEMP TABLE Mounts ( Id INTEGER, Slot TEXT, Equipment TEXT );
CREATE TEMP TABLE Abilities ( Id INTEGER, Ability INTEGER );

-- The starter designs: for each faction its hero, heavy, light and troop, and a second
-- troop design.
INSERT INTO temp.Designs ( Id, Name, UnitType ) VALUES
    (1, 'Aurelian Guard', 'Council.Gladius'),
    (2, 'Siege Onager', 'Council.Onager'),
    (3, 'Scout Scorpion', 'Council.Scorpion'),
    (4, 'Line Legion', 'Council.Legion'),
    (5, 'Shield Legion', 'Council.Legion'),
    (6, 'Skarn Brood', 'Vuzu.Armatus'),
    (7, 'Goring Bestia', 'Vuzu.Bestia'),
    (8, 'Spitting Harpe', 'Vuzu.Harpe'),
    (9, 'Swarm Lectus', 'Vuzu.Lectus'),
    (10, 'Armoured Lectus', 'Vuzu.Lectus');
INSERT INTO temp.Mounts ( Id, Slot, Equipment ) VALUES
    (1, 'Hardpoint', 'Council.Spatha'), (1, 'Plating', 'Council.Lorica'),
    (1, 'Utility', 'Council.Signum'),
    (2, 'Hardpoint', 'Council.Ballista'), (2, 'Plating', 'Council.Scutum'),
    (3, 'Hardpoint', 'Council.Arcus'), (3, 'Utility', 'Council.Auspex'),
    (4, 'Hardpoint', 'Council.Pilum'),
    (5, 'Hardpoint', 'Council.Pilum'), (5, 'Plating', 'Council.Scutum'),
    (6, 'Hardpoint', 'Vuzu.Maw'), (6, 'Plating', 'Vuzu.Carapace'), (6, 'Utility', 'Vuzu.Gland'),
    (7, 'Hardpoint', 'Vuzu.Tusk'), (7, 'Plating', 'Vuzu.Hide'),
    (8, 'Hardpoint', 'Vuzu.Spine'), (8, 'Utility', 'Vuzu.Ganglion'),
    (9, 'Hardpoint', 'Vuzu.Claw'),
    (10, 'Hardpoint', 'Vuzu.Claw'), (10, 'Plating', 'Vuzu.Hide');
-- Abilities by equipment configuration: 1 Volley, 2 Bombard, 3 Pinpoint, 4 Rally,
-- 5 Fieldcraft, 6 Rend, 7 Thrash, 8 Regrow, 9 Sporecloud, 10 Consume.
INSERT INTO temp.Abilities ( Id, Ability ) VALUES
    (1, 4), (1, 5), (2, 2), (3, 3), (4, 1), (5, 1),
    (6, 7), (6, 10), (7, 6), (8, 9), (9, 8), (10, 8);

-- The default designs of the eight unit types: the starter design of the type, under a
-- key of its own.
INSERT INTO temp.Designs ( Id, Name, UnitType ) VALUES
    (1001, 'Gladius', 'Council.Gladius'),
    (1002, 'Onager', 'Council.Onager'),
    (1003, 'Scorpion', 'Council.Scorpion'),
    (1004, 'Legion', 'Council.Legion'),
    (1005, 'Armatus', 'Vuzu.Armatus'),
    (1006, 'Bestia', 'Vuzu.Bestia'),
    (1007, 'Harpe', 'Vuzu.Harpe'),
    (1008, 'Lectus', 'Vuzu.Lectus');
INSERT INTO temp.Mounts ( Id, Slot, Equipment )
    SELECT d.Id, m.Slot, m.Equipment FROM temp.Designs AS d
    JOIN temp.Designs AS s ON s.UnitType = d.UnitType AND s.Id < 1000
    JOIN temp.Mounts AS m ON m.Id = s.Id
    WHERE d.Id > 1000 AND s.Id = (SELECT MIN(Id) FROM temp.Designs WHERE UnitType = d.UnitType)
    ORDER BY d.Id, m.rowid;
INSERT INTO temp.Abilities ( Id, Ability )
    SELECT d.Id, a.Ability FROM temp.Designs AS d
    JOIN temp.Abilities AS a
        ON a.Id = (SELECT MIN(Id) FROM temp.Designs WHERE UnitType = d.UnitType)
    WHERE d.Id > 1000 ORDER BY d.Id, a.rowid;

INSERT INTO UnitConfiguration ( UnitConfigurationKey, UnitConfigurationName, UnitTypeKey )
    SELECT Id, Name, key(UnitType) FROM temp.Designs WHERE Id < 1000 ORDER BY Id;
INSERT INTO DefaultUnitConfiguration ( UnitConfigurationKey, UnitConfigurationName,
                                       UnitTypeKey )
    SELECT Id, Name, key(UnitType) FROM temp.Designs WHERE Id > 1000 ORDER BY Id;
INSERT INTO UnitMount ( UnitConfigurationKey, SlotKey, EquipmentKey )
    SELECT Id, key(Slot), key(Equipment) FROM temp.Mounts ORDER BY rowid;
INSERT INTO UnitAbility ( UnitConfigurationKey, AbilityConfigurationId )
    SELECT Id, Ability FROM temp.Abilities ORDER BY rowid;

-- The starter decks, one per hero: the hero's design, then one design per deck slot.
INSERT INTO DeckConfiguration ( DeckConfigurationKey, DeckConfigurationName, HeroKey ) VALUES
    (1, 'Aurelian''s Cohort', key('Council.Hero.Aurelian')),
    (2, 'Varro''s Shield Wall', key('Council.Hero.Varro')),
    (3, 'Skarn''s Brood', key('Vuzu.Hero.Skarn')),
    (4, 'Ixa''s Swarm', key('Vuzu.Hero.Ixa'));
INSERT INTO DeckUnit ( DeckConfigurationKey, UnitConfigurationKey ) VALUES
    (1, 1), (1, 2), (1, 3), (1, 4),
    (2, 1), (2, 5), (2, 2), (2, 3),
    (3, 6), (3, 7), (3, 8), (3, 9),
    (4, 6), (4, 10), (4, 8), (4, 7);
