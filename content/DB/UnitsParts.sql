-- The content database, packaged as "DB/UnitsParts". Built by `vandrel-content build`:
-- key('Path') is the key hash of a full path; keys('A', 'B') a key array and truth(1) a
-- truth value, both as bytes of the project's serializer.
--
-- Both factions: the Council (armoured, long-ranged, slow) and the Vuzu (fast, close-range,
-- cheap). Each has four unit types, in the order hero, heavy, light and troop; their
-- equipment, the parts that carry abilities, the ready-made equipment configurations, the
-- heroes and the abilities. Every section below is one group of tables; the readable rows
-- sit in temporary tables that the statements of the section turn into the stored tables.
--
-- Rules the content tool checks on every build: every unit, equipment and part has a slot
-- row; every stat key has its namespace; every hero has its faction and three slot stats; a
-- unit's key is its type's key; type names come from the fixed lists; filter ids stay apart
-- from equipment configuration ids.

-- ---------------------------------------------------------------------------------------
-- Entities: units, equipment, parts and heroes with their types. A unit's key is its unit
-- type's key. An equipment type is "Weapon", "Armor" or "Item"; a hero's type is its
-- faction.
-- ---------------------------------------------------------------------------------------
CREATE TABLE UnitKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE UnitTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Unit (
    UnitKey INTEGER REFERENCES UnitKey(Hash),
    UnitTypeKey INTEGER REFERENCES UnitTypeKey(Hash)
);
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Equipment (
    EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
    EquipmentTypeKey INTEGER REFERENCES EquipmentTypeKey(Hash)
);
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Part (
    PartKey INTEGER REFERENCES PartKey(Hash),
    PartTypeKey INTEGER REFERENCES PartTypeKey(Hash)
);
CREATE TABLE HeroKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE HeroTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Hero (
    HeroKey INTEGER REFERENCES HeroKey(Hash),
    HeroTypeKey INTEGER REFERENCES HeroTypeKey(Hash)
);

-- The eight unit types; the troops ("Council.Legion", "Vuzu.Lectus") are squads.
CREATE TEMP TABLE Units ( Unit TEXT, Position INTEGER );
INSERT INTO temp.Units ( Unit, Position ) VALUES
    ('Council.Gladius', 1), ('Council.Onager', 2), ('Council.Scorpion', 3),
    ('Council.Legion', 4),
    ('Vuzu.Armatus', 5), ('Vuzu.Bestia', 6), ('Vuzu.Harpe', 7), ('Vuzu.Lectus', 8);
INSERT INTO UnitTypeKey ( Hash, Name ) SELECT key(Unit), Unit FROM temp.Units ORDER BY Position;
INSERT INTO UnitKey ( Hash, Name ) SELECT key(Unit), Unit FROM temp.Units ORDER BY Position;
INSERT INTO Unit ( UnitKey, UnitTypeKey )
    SELECT key(Unit), key(Unit) FROM temp.Units ORDER BY Position;

-- Equipment of both factions, by type, in the order the crafting screens list them.
CREATE TEMP TABLE Gear ( Equipment TEXT, Type TEXT, Position INTEGER );
INSERT INTO temp.Gear ( Equipment, Type, Position ) VALUES
    -- Council weapons: the hero's sabre-carbine, the heavy's siege cannon, the light's long
    -- rifle and the troop's rifles.
    ('Council.Spatha', 'Weapon', 1),
    ('Council.Ballista', 'Weapon', 2),
    ('Council.Arcus', 'Weapon', 3),
    ('Council.Pilum', 'Weapon', 4),
    -- Council armour and items.
    ('Council.Lorica', 'Armor', 5),
    ('Council.Scutum', 'Armor', 6),
    ('Council.Signum', 'Item', 7),
    ('Council.Auspex', 'Item', 8),
    -- Vuzu weapons: the hero's jaws, the heavy's tusks, the light's spine launcher and the
    -- troop's claws.
    ('Vuzu.Maw', 'Weapon', 9),
    ('Vuzu.Tusk', 'Weapon', 10),
    ('Vuzu.Spine', 'Weapon', 11),
    ('Vuzu.Claw', 'Weapon', 12),
    -- Vuzu armour and items.
    ('Vuzu.Carapace', 'Armor', 13),
    ('Vuzu.Hide', 'Armor', 14),
    ('Vuzu.Gland', 'Item', 15),
    ('Vuzu.Ganglion', 'Item', 16);
INSERT INTO EquipmentTypeKey ( Hash, Name ) VALUES
    (key('Weapon'), 'Weapon'),
    (key('Armor'), 'Armor'),
    (key('Item'), 'Item');
INSERT INTO EquipmentKey ( Hash, Name )
    SELECT key(Equipment), Equipment FROM temp.Gear ORDER BY Position;
INSERT INTO Equipment ( EquipmentKey, EquipmentTypeKey )
    SELECT key(Equipment), key(Type) FROM temp.Gear ORDER BY Position;

-- Parts: mounted into an equipment's slot, each carries the modules of an ability.
CREATE TEMP TABLE Parts ( Part TEXT, Type TEXT, Slot TEXT, Position INTEGER );
INSERT INTO temp.Parts ( Part, Type, Slot, Position ) VALUES
    ('Council.Part.VolleyLoader', 'Part.Loader', 'Hardpoint', 1),
    ('Council.Part.ShellRack', 'Part.Loader', 'Hardpoint', 2),
    ('Council.Part.Rangefinder', 'Part.Optic', 'Hardpoint', 3),
    ('Council.Part.Standard', 'Part.Emitter', 'Utility', 4),
    ('Council.Part.Toolkit', 'Part.Emitter', 'Plating', 5),
    ('Vuzu.Part.Barb', 'Part.Growth', 'Hardpoint', 6),
    ('Vuzu.Part.Polyp', 'Part.Growth', 'Hardpoint', 7),
    ('Vuzu.Part.SporeSac', 'Part.Gland', 'Hardpoint', 8),
    ('Vuzu.Part.Acid', 'Part.Gland', 'Utility', 9);
INSERT INTO PartTypeKey ( Hash, Name ) SELECT DISTINCT key(Type), Type FROM temp.Parts;
INSERT INTO PartKey ( Hash, Name ) SELECT key(Part), Part FROM temp.Parts ORDER BY Position;
INSERT INTO Part ( PartKey, PartTypeKey )
    SELECT key(Part), key(Type) FROM temp.Parts ORDER BY Position;

-- Heroes: two per faction; a hero's type is its faction.
CREATE TEMP TABLE Heroes ( Hero TEXT, Faction TEXT, Position INTEGER );
INSERT INTO temp.Heroes ( Hero, Faction, Position ) VALUES
    ('Council.Hero.Aurelian', 'Council', 1),
    ('Council.Hero.Varro', 'Council', 2),
    ('Vuzu.Hero.Skarn', 'Vuzu', 3),
    ('Vuzu.Hero.Ixa', 'Vuzu', 4);
INSERT INTO HeroTypeKey ( Hash, Name ) VALUES
    (key('Council'), 'Council'),
    (key('Vuzu'), 'Vuzu');
INSERT INTO HeroKey ( Hash, Name ) SELECT key(Hero), Hero FROM temp.Heroes ORDER BY Position;
INSERT INTO Hero ( HeroKey, HeroTypeKey )
    SELECT key(Hero), key(Faction) FROM temp.Heroes ORDER BY Position;

-- ---------------------------------------------------------------------------------------
-- Slots and tags: for a unit the slots it offers, for equipment and parts the slots they
-- fit, in row order. IdKey is the owning entity's key. Heroes have no slots.
-- ---------------------------------------------------------------------------------------
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Slot ( IdKey INTEGER, SlotKey INTEGER REFERENCES SlotKey(Hash) );
CREATE TABLE TagKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Tag ( IdKey INTEGER, TagKey INTEGER REFERENCES TagKey(Hash) );

-- "Hardpoint" takes a weapon, "Plating" armour and "Utility" an item.
INSERT INTO SlotKey ( Hash, Name ) VALUES
    (key('Hardpoint'), 'Hardpoint'),
    (key('Plating'), 'Plating'),
    (key('Utility'), 'Utility');
CREATE TEMP TABLE Slots ( Owner TEXT, Slot TEXT );
INSERT INTO temp.Slots ( Owner, Slot ) VALUES
    ('Council.Gladius', 'Hardpoint'), ('Council.Gladius', 'Plating'),
    ('Council.Gladius', 'Utility'),
    ('Council.Onager', 'Hardpoint'), ('Council.Onager', 'Plating'),
    ('Council.Scorpion', 'Hardpoint'), ('Council.Scorpion', 'Utility'),
    ('Council.Legion', 'Hardpoint'), ('Council.Legion', 'Plating'),
    ('Vuzu.Armatus', 'Hardpoint'), ('Vuzu.Armatus', 'Plating'), ('Vuzu.Armatus', 'Utility'),
    ('Vuzu.Bestia', 'Hardpoint'), ('Vuzu.Bestia', 'Plating'),
    ('Vuzu.Harpe', 'Hardpoint'), ('Vuzu.Harpe', 'Utility'),
    ('Vuzu.Lectus', 'Hardpoint'), ('Vuzu.Lectus', 'Plating');
INSERT INTO temp.Slots ( Owner, Slot )
    SELECT Equipment, CASE Type WHEN 'Weapon' THEN 'Hardpoint' WHEN 'Armor' THEN 'Plating'
                                ELSE 'Utility' END
    FROM temp.Gear ORDER BY Position;
INSERT INTO temp.Slots ( Owner, Slot ) SELECT Part, Slot FROM temp.Parts ORDER BY Position;
INSERT INTO Slot ( IdKey, SlotKey ) SELECT key(Owner), key(Slot) FROM temp.Slots;

-- Tags group entities for the screens: the troop squads, the long-ranged guns.
INSERT INTO TagKey ( Hash, Name ) VALUES
    (key('Tag.Squad'), 'Tag.Squad'),
    (key('Tag.Artillery'), 'Tag.Artillery'),
    (key('Tag.Melee'), 'Tag.Melee');
INSERT INTO Tag ( IdKey, TagKey ) VALUES
    (key('Council.Legion'), key('Tag.Squad')),
    (key('Vuzu.Lectus'), key('Tag.Squad')),
    (key('Council.Ballista'), key('Tag.Artillery')),
    (key('Council.Arcus'), key('Tag.Artillery')),
    (key('Vuzu.Maw'), key('Tag.Melee')),
    (key('Vuzu.Tusk'), key('Tag.Melee')),
    (key('Vuzu.Claw'), key('Tag.Melee'));

-- ---------------------------------------------------------------------------------------
-- Stats of every entity: a Value is an INTEGER (a number) or TEXT (the name of a key).
-- Per-level stats are written once per level ("Armor.Level1" to "Armor.Level3"). A unit's
-- Rad cost is its own cost and that of its equipment; its armour likewise. "Action" is a
-- unit's points per round, "RadGain" a hero's income per turn, "Ability.Count" how many
-- abilities a unit may carry (its equipment may add to it).
-- ---------------------------------------------------------------------------------------
CREATE TABLE StatKeyNamespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE StatKey (
    Hash INTEGER PRIMARY KEY,
    Name TEXT,
    NamespaceKey INTEGER REFERENCES StatKeyNamespace(Hash)
);
CREATE TABLE Stat (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);

INSERT INTO StatKeyNamespace ( Hash, Name ) VALUES
    (key('Stat'), 'Stat'),
    (key('Hero'), 'Hero');

-- Per-level stats: one row per owner and stat with the values of levels 1, 2 and 3.
CREATE TEMP TABLE LevelStats ( Owner TEXT, Stat TEXT, L1 INTEGER, L2 INTEGER, L3 INTEGER );
INSERT INTO temp.LevelStats ( Owner, Stat, L1, L2, L3 ) VALUES
    -- Council units.
    ('Council.Gladius', 'Armor', 10, 12, 14),
    ('Council.Gladius', 'RadCost', 5, 8, 11),
    ('Council.Gladius', 'RadGain', 2, 3, 4),
    ('Council.Onager', 'Armor', 4, 6, 8),
    ('Council.Onager', 'RadCost', 8, 11, 14),
    ('Council.Scorpion', 'Armor', 3, 4, 5),
    ('Council.Scorpion', 'RadCost', 3, 5, 7),
    ('Council.Legion', 'Armor', 2, 3, 4),
    ('Council.Legion', 'RadCost', 2, 3, 4),
    -- Vuzu units.
    ('Vuzu.Armatus', 'Armor', 8, 10, 12),
    ('Vuzu.Armatus', 'RadCost', 6, 9, 12),
    ('Vuzu.Armatus', 'RadGain', 2, 3, 4),
    ('Vuzu.Bestia', 'Armor', 4, 6, 8),
    ('Vuzu.Bestia', 'RadCost', 5, 8, 11),
    ('Vuzu.Harpe', 'Armor', 1, 2, 3),
    ('Vuzu.Harpe', 'RadCost', 4, 6, 8),
    ('Vuzu.Lectus', 'Armor', 3, 4, 5),
    ('Vuzu.Lectus', 'RadCost', 2, 3, 4),
    -- Council equipment.
    ('Council.Spatha', 'Damage', 4, 5, 6),
    ('Council.Spatha', 'RadCost', 2, 3, 4),
    ('Council.Ballista', 'Damage', 4, 5, 6),
    ('Council.Ballista', 'RadCost', 3, 4, 5),
    ('Council.Arcus', 'Damage', 3, 4, 5),
    ('Council.Arcus', 'RadCost', 2, 3, 4),
    ('Council.Pilum', 'Damage', 2, 3, 4),
    ('Council.Pilum', 'RadCost', 1, 2, 3),
    ('Council.Lorica', 'Armor', 3, 4, 5),
    ('Council.Lorica', 'RadCost', 2, 3, 4),
    ('Council.Scutum', 'Armor', 2, 3, 4),
    ('Council.Scutum', 'RadCost', 1, 2, 3),
    ('Council.Signum', 'RadCost', 1, 1, 1),
    ('Council.Auspex', 'Armor', 1, 1, 2),
    ('Council.Auspex', 'RadCost', 1, 1, 1),
    -- Vuzu equipment.
    ('Vuzu.Maw', 'Damage', 3, 4, 5),
    ('Vuzu.Maw', 'RadCost', 2, 3, 4),
    ('Vuzu.Tusk', 'Damage', 5, 6, 8),
    ('Vuzu.Tusk', 'RadCost', 2, 3, 4),
    ('Vuzu.Spine', 'Damage', 2, 3, 4),
    ('Vuzu.Spine', 'RadCost', 2, 3, 4),
    ('Vuzu.Claw', 'Damage', 3, 4, 5),
    ('Vuzu.Claw', 'RadCost', 1, 2, 3),
    ('Vuzu.Carapace', 'Armor', 3, 4, 5),
    ('Vuzu.Carapace', 'RadCost', 2, 3, 4),
    ('Vuzu.Hide', 'Armor', 1, 2, 3),
    ('Vuzu.Hide', 'RadCost', 1, 1, 2),
    ('Vuzu.Gland', 'RadCost', 1, 1, 1),
    ('Vuzu.Ganglion', 'Armor', 1, 1, 2),
    ('Vuzu.Ganglion', 'RadCost', 1, 1, 1);

-- Stats of one value: points, ranges, ability slots, sets; the heroes' faction, the unit
-- types of their three deck slots and their rank.
CREATE TEMP TABLE Stats ( Owner TEXT, Stat TEXT, Value );
INSERT INTO temp.Stats ( Owner, Stat, Value ) VALUES
    ('Council.Gladius', 'Action', 3), ('Council.Gladius', 'Ability.Count', 2),
    ('Council.Onager', 'Action', 1), ('Council.Onager', 'Ability.Count', 1),
    ('Council.Scorpion', 'Action', 2), ('Council.Scorpion', 'Ability.Count', 1),
    ('Council.Legion', 'Action', 2), ('Council.Legion', 'Ability.Count', 1),
    ('Vuzu.Armatus', 'Action', 3), ('Vuzu.Armatus', 'Ability.Count', 2),
    ('Vuzu.Bestia', 'Action', 2), ('Vuzu.Bestia', 'Ability.Count', 1),
    ('Vuzu.Harpe', 'Action', 3), ('Vuzu.Harpe', 'Ability.Count', 1),
    ('Vuzu.Lectus', 'Action', 2), ('Vuzu.Lectus', 'Ability.Count', 1),
    ('Council.Spatha', 'Range', 1),
    ('Council.Ballista', 'Range', 2),
    ('Council.Arcus', 'Range', 2),
    ('Council.Pilum', 'Range', 1),
    ('Vuzu.Maw', 'Range', 1),
    ('Vuzu.Tusk', 'Range', 1),
    ('Vuzu.Spine', 'Range', 2),
    ('Vuzu.Claw', 'Range', 1),
    ('Council.Signum', 'Ability.Count', 1),
    ('Vuzu.Gland', 'Ability.Count', 1),
    ('Council.Spatha', 'Set', 'Council.Prius'),
    ('Council.Lorica', 'Set', 'Council.Prius'),
    ('Council.Ballista', 'Set', 'Council.Decimatus'),
    ('Council.Scutum', 'Set', 'Council.Rhinoceros'),
    ('Council.Pilum', 'Set', 'Council.Rhinoceros'),
    ('Vuzu.Maw', 'Set', 'Vuzu.Brood'),
    ('Vuzu.Carapace', 'Set', 'Vuzu.Brood'),
    ('Council.Hero.Aurelian', 'Faction', 'Council'),
    ('Council.Hero.Aurelian', 'UnitType.Slot.0', 'Council.Onager'),
    ('Council.Hero.Aurelian', 'UnitType.Slot.1', 'Council.Scorpion'),
    ('Council.Hero.Aurelian', 'UnitType.Slot.2', 'Council.Legion'),
    ('Council.Hero.Aurelian', 'Rank', 3),
    ('Council.Hero.Varro', 'Faction', 'Council'),
    ('Council.Hero.Varro', 'UnitType.Slot.0', 'Council.Legion'),
    ('Council.Hero.Varro', 'UnitType.Slot.1', 'Council.Onager'),
    ('Council.Hero.Varro', 'UnitType.Slot.2', 'Council.Scorpion'),
    ('Council.Hero.Varro', 'Rank', 2),
    ('Vuzu.Hero.Skarn', 'Faction', 'Vuzu'),
    ('Vuzu.Hero.Skarn', 'UnitType.Slot.0', 'Vuzu.Bestia'),
    ('Vuzu.Hero.Skarn', 'UnitType.Slot.1', 'Vuzu.Harpe'),
    ('Vuzu.Hero.Skarn', 'UnitType.Slot.2', 'Vuzu.Lectus'),
    ('Vuzu.Hero.Skarn', 'Rank', 3),
    ('Vuzu.Hero.Ixa', 'Faction', 'Vuzu'),
    ('Vuzu.Hero.Ixa', 'UnitType.Slot.0', 'Vuzu.Lectus'),
    ('Vuzu.Hero.Ixa', 'UnitType.Slot.1', 'Vuzu.Harpe'),
    ('Vuzu.Hero.Ixa', 'UnitType.Slot.2', 'Vuzu.Bestia'),
    ('Vuzu.Hero.Ixa', 'Rank', 2);
INSERT INTO temp.Stats ( Owner, Stat, Value )
    SELECT Owner, Stat || '.Level1', L1 FROM temp.LevelStats
    UNION ALL SELECT Owner, Stat || '.Level2', L2 FROM temp.LevelStats
    UNION ALL SELECT Owner, Stat || '.Level3', L3 FROM temp.LevelStats;

-- The heroes' own stats are in the namespace "Hero", every other stat in "Stat".
INSERT OR IGNORE INTO StatKey ( Hash, Name, NamespaceKey )
    SELECT DISTINCT key(Stat), Stat,
           CASE WHEN Stat IN ('Faction', 'Rank') OR Stat LIKE 'UnitType.Slot.%'
                THEN key('Hero') ELSE key('Stat') END
    FROM temp.Stats;
INSERT INTO Stat ( IdKey, StatKey, Value ) SELECT key(Owner), key(Stat), Value FROM temp.Stats;

-- ---------------------------------------------------------------------------------------
-- Abilities: modules, their stats and target filters, and what links them to equipment
-- and parts. A module names its type and the target kind of the ability it serves, both by
-- class name (the stored type keys). An ability is what one equipment configuration
-- gathers: the modules of its equipment, then those of the parts in its slots.
--
-- Ten abilities, five per faction, among them every module type (projectile, melee, stat
-- modifying, repair, instant destruction) and every target kind (one unit, a node, a lane,
-- the owner itself). Every module names its card picture ("Sprite": the ability is named
-- by the main module's text) and its template ("Prefab"); the main module is marked with
-- "Ability.Main".
-- ---------------------------------------------------------------------------------------
CREATE TABLE AbilityModuleKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModuleTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetFilterTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModule (
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
    TargetTypeKey INTEGER REFERENCES TargetTypeKey(Hash),
    AbilityModuleTypeKey INTEGER REFERENCES AbilityModuleTypeKey(Hash)
);
-- IdKey is the module's key; a Value is an INTEGER, a TEXT (a key's name) or a BLOB of
-- truth() or keys().
CREATE TABLE AbilityModuleStats (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);
-- TargetFilterId is given by the database; a filter's stats name it in IdKey.
CREATE TABLE TargetFilter (
    TargetFilterId INTEGER PRIMARY KEY,
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
    TargetFilterTypeKey INTEGER REFERENCES TargetFilterTypeKey(Hash)
);
CREATE TABLE TargetFilterStats (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);
CREATE TABLE EquipmentAbilityCombination (
    EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash)
);
CREATE TABLE PartAbilityCombination (
    PartKey INTEGER REFERENCES PartKey(Hash),
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash)
);
-- The ready-made equipment configurations (id, name, equipment) and the part in each of
-- their slots. An equipment is built with its first configuration, so the configuration of
-- a weapon's ability comes first.
CREATE TABLE EquipmentConfiguration (
    EquipmentConfigurationId INTEGER PRIMARY KEY,
    EquipmentConfigurationName TEXT,
    EquipmentKey INTEGER REFERENCES EquipmentKey(Hash)
);
CREATE TABLE EquipmentPart (
    EquipmentConfigurationId INTEGER,
    PartKey INTEGER REFERENCES PartKey(Hash),
    SlotKey INTEGER REFERENCES SlotKey(Hash)
);

INSERT INTO AbilityModuleTypeKey ( Hash, Name ) VALUES
    (key('FireProjectileAbilityModule'), 'FireProjectileAbilityModule'),
    (key('MeleeCombatAbilityModule'), 'MeleeCombatAbilityModule'),
    (key('StatModifyingAbilityModule'), 'StatModifyingAbilityModule'),
    (key('RepairAbilityModule'), 'RepairAbilityModule'),
    (key('ActorInstantDestroyAbilityModule'), 'ActorInstantDestroyAbilityModule');
INSERT INTO TargetTypeKey ( Hash, Name ) VALUES
    (key('OneActorTargetAbilityBehavior'), 'OneActorTargetAbilityBehavior'),
    (key('NodeTargetAbilityBehavior'), 'NodeTargetAbilityBehavior'),
    (key('LaneTargetAbilityBehavior'), 'LaneTargetAbilityBehavior'),
    (key('SelfTargetAbilityBehavior'), 'SelfTargetAbilityBehavior');
INSERT INTO TargetFilterTypeKey ( Hash, Name ) VALUES
    (key('FriendActorTargetFilter'), 'FriendActorTargetFilter'),
    (key('EnemyActorTargetFilter'), 'EnemyActorTargetFilter'),
    (key('UnitTypeActorTargetFilter'), 'UnitTypeActorTargetFilter');

-- The modules: key, module type, target kind.
CREATE TEMP TABLE Modules ( Module TEXT, Type TEXT, Kind TEXT, Position INTEGER );
INSERT INTO temp.Modules ( Module, Type, Kind, Position ) VALUES
    ('Council.Volley', 'FireProjectileAbilityModule', 'OneActorTargetAbilityBehavior', 1),
    ('Council.Bombard', 'FireProjectileAbilityModule', 'NodeTargetAbilityBehavior', 2),
    ('Council.Pinpoint', 'ActorInstantDestroyAbilityModule', 'OneActorTargetAbilityBehavior',
     3),
    ('Council.Rally', 'StatModifyingAbilityModule', 'SelfTargetAbilityBehavior', 4),
    ('Council.Fieldcraft', 'RepairAbilityModule', 'OneActorTargetAbilityBehavior', 5),
    ('Vuzu.Rend', 'MeleeCombatAbilityModule', 'OneActorTargetAbilityBehavior', 6),
    ('Vuzu.Rend.Sap', 'StatModifyingAbilityModule', 'OneActorTargetAbilityBehavior', 7),
    ('Vuzu.Thrash', 'MeleeCombatAbilityModule', 'LaneTargetAbilityBehavior', 8),
    ('Vuzu.Regrow', 'RepairAbilityModule', 'SelfTargetAbilityBehavior', 9),
    ('Vuzu.Sporecloud', 'StatModifyingAbilityModule', 'NodeTargetAbilityBehavior', 10),
    ('Vuzu.Consume', 'ActorInstantDestroyAbilityModule', 'OneActorTargetAbilityBehavior', 11);
INSERT INTO AbilityModuleKey ( Hash, Name )
    SELECT key(Module), Module FROM temp.Modules ORDER BY Position;
INSERT INTO AbilityModule ( AbilityModuleKey, TargetTypeKey, AbilityModuleTypeKey )
    SELECT key(Module), key(Kind), key(Type) FROM temp.Modules ORDER BY Position;

-- Module stats: costs ("Action", "RadCost"), reach ("Range"), the effect ("Damage",
-- "Armor" mended, "Round"s of a modifier with its "...Modify" stats), the card picture
-- ("Sprite") and the template ("Prefab"). Every module but the Rend's sap is its ability's
-- main module.
CREATE TEMP TABLE ModuleStats ( Module TEXT, Stat TEXT, Value );
INSERT INTO temp.ModuleStats ( Module, Stat, Value ) VALUES
    ('Council.Volley', 'Action', 1), ('Council.Volley', 'RadCost', 2),
    ('Council.Volley', 'Range', 2), ('Council.Volley', 'Damage', 2),
    ('Council.Bombard', 'Action', 1), ('Council.Bombard', 'RadCost', 4),
    ('Council.Bombard', 'Range', 3), ('Council.Bombard', 'Damage', 2),
    ('Council.Pinpoint', 'Action', 2), ('Council.Pinpoint', 'RadCost', 6),
    ('Council.Pinpoint', 'Range', 3),
    ('Council.Rally', 'Action', 1), ('Council.Rally', 'RadCost', 3),
    ('Council.Rally', 'Round', 2), ('Council.Rally', 'Damage.Modify', 1),
    ('Council.Rally', 'Range.Modify', 1),
    ('Council.Fieldcraft', 'Action', 1), ('Council.Fieldcraft', 'RadCost', 2),
    ('Council.Fieldcraft', 'Range', 1), ('Council.Fieldcraft', 'Armor', 3),
    ('Vuzu.Rend', 'Action', 1), ('Vuzu.Rend', 'RadCost', 1), ('Vuzu.Rend', 'Range', 1),
    ('Vuzu.Rend.Sap', 'Round', 2), ('Vuzu.Rend.Sap', 'Armor.Modify', -1),
    ('Vuzu.Thrash', 'Action', 2), ('Vuzu.Thrash', 'RadCost', 3),
    ('Vuzu.Regrow', 'Action', 1), ('Vuzu.Regrow', 'RadCost', 1), ('Vuzu.Regrow', 'Armor', 2),
    ('Vuzu.Sporecloud', 'Action', 1), ('Vuzu.Sporecloud', 'RadCost', 3),
    ('Vuzu.Sporecloud', 'Range', 2), ('Vuzu.Sporecloud', 'Round', 2),
    ('Vuzu.Sporecloud', 'Damage.Modify', -1),
    ('Vuzu.Consume', 'Action', 2), ('Vuzu.Consume', 'RadCost', 5),
    ('Vuzu.Consume', 'Range', 1);
INSERT INTO temp.ModuleStats ( Module, Stat, Value )
    SELECT Module, 'Sprite', Module FROM temp.Modules WHERE Module <> 'Vuzu.Rend.Sap'
    UNION ALL SELECT Module, 'Prefab', Module || '.Effect' FROM temp.Modules;
INSERT OR IGNORE INTO StatKey ( Hash, Name, NamespaceKey )
    SELECT DISTINCT key(Stat), Stat, key('Stat') FROM temp.ModuleStats;
INSERT OR IGNORE INTO StatKey ( Hash, Name, NamespaceKey ) VALUES
    (key('Ability.Main'), 'Ability.Main', key('Stat')),
    (key('UnitType'), 'UnitType', key('Stat'));
INSERT INTO AbilityModuleStats ( IdKey, StatKey, Value )
    SELECT key(Module), key(Stat), Value FROM temp.ModuleStats;
INSERT INTO AbilityModuleStats ( IdKey, StatKey, Value )
    SELECT key(Module), key('Ability.Main'), truth(1) FROM temp.Modules
    WHERE Module <> 'Vuzu.Rend.Sap' ORDER BY Position;

-- Filters: attacks aim at enemies, help at friends. The instant destructions take only
-- light units and squads of the other faction (a unit-type filter with its key array).
-- Filter ids and equipment configuration ids are both auto keys in "Auto", where equal ids
-- are equal keys: an ability entry holds its filters' resources and its own under these
-- ids, so filter ids start at 1001, apart from the configurations'.
INSERT INTO TargetFilter ( TargetFilterId, AbilityModuleKey, TargetFilterTypeKey ) VALUES
    (1001, key('Council.Volley'), key('EnemyActorTargetFilter'));
INSERT INTO TargetFilter ( AbilityModuleKey, TargetFilterTypeKey ) VALUES
    (key('Council.Pinpoint'), key('EnemyActorTargetFilter')),
    (key('Council.Pinpoint'), key('UnitTypeActorTargetFilter')),
    (key('Council.Fieldcraft'), key('FriendActorTargetFilter')),
    (key('Vuzu.Rend'), key('EnemyActorTargetFilter')),
    (key('Vuzu.Rend.Sap'), key('EnemyActorTargetFilter')),
    (key('Vuzu.Consume'), key('EnemyActorTargetFilter')),
    (key('Vuzu.Consume'), key('UnitTypeActorTargetFilter'));
INSERT INTO TargetFilterStats ( IdKey, StatKey, Value )
    SELECT TargetFilterId, key('UnitType'),
           CASE AbilityModuleKey WHEN key('Council.Pinpoint')
                THEN keys('Vuzu.Harpe', 'Vuzu.Lectus')
                ELSE keys('Council.Scorpion', 'Council.Legion') END
    FROM TargetFilter WHERE TargetFilterTypeKey = key('UnitTypeActorTargetFilter');

-- The abilities: equipment configurations 1 to 10, each the first configuration of its
-- equipment, with the part that carries its modules (the Maw's thrash is linked to the
-- equipment itself). Configurations 11 and up give the other equipment its plain
-- configuration.
CREATE TEMP TABLE Configurations ( Id INTEGER, Name TEXT, Equipment TEXT, Part TEXT,
                                   Slot TEXT );
INSERT INTO temp.Configurations ( Id, Name, Equipment, Part, Slot ) VALUES
    (1, 'Council.Pilum.Volley', 'Council.Pilum', 'Council.Part.VolleyLoader', 'Hardpoint'),
    (2, 'Council.Ballista.Bombard', 'Council.Ballista', 'Council.Part.ShellRack', 'Hardpoint'),
    (3, 'Council.Arcus.Pinpoint', 'Council.Arcus', 'Council.Part.Rangefinder', 'Hardpoint'),
    (4, 'Council.Signum.Rally', 'Council.Signum', 'Council.Part.Standard', 'Utility'),
    (5, 'Council.Lorica.Fieldcraft', 'Council.Lorica', 'Council.Part.Toolkit', 'Plating'),
    (6, 'Vuzu.Tusk.Rend', 'Vuzu.Tusk', 'Vuzu.Part.Barb', 'Hardpoint'),
    (7, 'Vuzu.Maw.Thrash', 'Vuzu.Maw', NULL, NULL),
    (8, 'Vuzu.Claw.Regrow', 'Vuzu.Claw', 'Vuzu.Part.Polyp', 'Hardpoint'),
    (9, 'Vuzu.Spine.Sporecloud', 'Vuzu.Spine', 'Vuzu.Part.SporeSac', 'Hardpoint'),
    (10, 'Vuzu.Gland.Consume', 'Vuzu.Gland', 'Vuzu.Part.Acid', 'Utility'),
    (11, 'Council.Spatha', 'Council.Spatha', NULL, NULL),
    (12, 'Council.Scutum', 'Council.Scutum', NULL, NULL),
    (13, 'Council.Auspex', 'Council.Auspex', NULL, NULL),
    (14, 'Vuzu.Carapace', 'Vuzu.Carapace', NULL, NULL),
    (15, 'Vuzu.Hide', 'Vuzu.Hide', NULL, NULL),
    (16, 'Vuzu.Ganglion', 'Vuzu.Ganglion', NULL, NULL);
INSERT INTO EquipmentConfiguration ( EquipmentConfigurationId, EquipmentConfigurationName,
                                     EquipmentKey )
    SELECT Id, Name, key(Equipment) FROM temp.Configurations ORDER BY Id;
INSERT INTO EquipmentPart ( EquipmentConfigurationId, PartKey, SlotKey )
    SELECT Id, key(Part), key(Slot) FROM temp.Configurations WHERE Part IS NOT NULL
    ORDER BY Id;
INSERT INTO EquipmentAbilityCombination ( EquipmentKey, AbilityModuleKey ) VALUES
    (key('Vuzu.Maw'), key('Vuzu.Thrash'));
-- The Rend's two modules come in row order: the bite, then the sap.
INSERT INTO PartAbilityCombination ( PartKey, AbilityModuleKey ) VALUES
    (key('Council.Part.VolleyLoader'), key('Council.Volley')),
    (key('Council.Part.ShellRack'), key('Council.Bombard')),
    (key('Council.Part.Rangefinder'), key('Council.Pinpoint')),
    (key('Council.Part.Standard'), key('Council.Rally')),
    (key('Council.Part.Toolkit'), key('Council.Fieldcraft')),
    (key('Vuzu.Part.Barb'), key('Vuzu.Rend')),
    (key('Vuzu.Part.Barb'), key('Vuzu.Rend.Sap')),
    (key('Vuzu.Part.Polyp'), key('Vuzu.Regrow')),
    (key('Vuzu.Part.SporeSac'), key('Vuzu.Sporecloud')),
    (key('Vuzu.Part.Acid'), key('Vuzu.Consume'));
